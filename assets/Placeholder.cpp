// The artwork grows here.
