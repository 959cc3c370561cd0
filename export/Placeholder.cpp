// The export grows here.
