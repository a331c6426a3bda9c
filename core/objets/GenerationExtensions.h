// The generation of the process-wide extension dictionary (core/objets/DictionnaireExtensions.h):
// it moves on when each publication, removal, emptying or freeing of the dictionary begins and
// when it ends, whether it ends by an exception or not. An object found there at one
// generation is still published, held by the dictionary, while the generation holds: a
// look-up asked again and again may keep its answer with the generation it was found at.
#pragma once

#include <cstdint>

#include "core/objets/DictionnaireExtensions.h"

namespace qv {

uint64_t GenerationExtensions() noexcept;

// The extension published under I's GUID, seen as I, for a look-up asked again and again (at
// every change made, every command): the answer is kept on the thread with the dictionary's
// generation. An interface that is not the published object's own is looked up each time. The
// kept pointer holds no reference: like every look-up in the dictionary, which takes no lock,
// it relies on the dictionary changing only while no other thread asks it.
template <class I>
TRef<I> ExtensionMemorisee() {
  struct TDerniere {
    uint64_t FGeneration = ~uint64_t{0};
    I* FInterface = nullptr;
  };
  thread_local TDerniere Derniere;
  const uint64_t Generation = GenerationExtensions();
  if (Derniere.FGeneration == Generation) return TRef<I>(Derniere.FInterface);
  const TRef<IInterface> Publie = TSingletonDictionnaireExtensions::GetExtension(I::IID);
  TRef<I> Interface = Supports<I>(Publie);
  if (!Interface || (Publie->ObjetInterfacable() && Interface->ObjetInterfacable() == Publie->ObjetInterfacable()))
    Derniere = {Generation, Interface.get()};
  else
    Derniere = {};
  return Interface;
}

}  // namespace qv
