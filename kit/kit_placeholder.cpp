// Replaced by the kit sources.
