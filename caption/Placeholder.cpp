// The caption grows here.
