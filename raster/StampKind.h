#pragma once

namespace quoralis {

// A stamp with the photo inside a white perforated border, or cut to the perforated edge.
enum class StampKind { WhiteBorder, Bleed };

} // namespace quoralis
