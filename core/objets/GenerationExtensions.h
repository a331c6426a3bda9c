// The generation of the process-wide extension dictionary (core/objets/DictionnaireExtensions.h):
// it moves on when each publication, removal, emptying or freeing of the dictionary begins and
// when it ends, whether it ends by an exception or not. An object found there at one
// generation is still published, held by the dictionary, while the generation holds: a
// look-up asked again and again may keep its answer with the generation it was found at.
#pragma once

#include <cstdint>

namespace qv {

uint64_t GenerationExtensions() noexcept;

}  // namespace qv
