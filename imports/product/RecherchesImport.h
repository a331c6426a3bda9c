// The forms the product's import lookups share (imports/product/UtilitaireDor_Import.h): a key
// looked up, else the record created through its service, its number then taken from the
// service or from the current article looked up again.
#pragma once

#include "core/base/Types.h"
#include "school/services/core/AideServicesVlt.h"

namespace qv {

// A creation marked "current, again": the record AAppel creates through service I made current,
// then the key looked up once more (AChercher); ACree when that finds it.
template <class T, class I, class FAppel, class FChercher>
Cardinal CreerCourantEtRechercher(FAppel&& AAppel, FChercher&& AChercher, Boolean& ACree) {
  ACree = false;
  if (!CreerEtAcceder<T, I>(AAppel)) return 0;
  const Cardinal N = AChercher();
  ACree = N != 0;
  return N;
}

// The record AChercher finds; else the one AAppel(service I, number) creates, ACree when its
// number is not 0 (0 and no flag when the call fails).
template <class I, class FChercher, class FAppel>
Cardinal ChercherSinonCreer(FChercher&& AChercher, FAppel&& AAppel, Boolean& ACree) {
  ACree = false;
  if (const Cardinal N = AChercher()) return N;
  Cardinal N = 0;
  if (!AppelServiceVlt<I>([&](I& S) { AAppel(S, N); })) return 0;
  ACree = N != 0;
  return N;
}

// The same, the created record made current and looked up again.
template <class T, class I, class FChercher, class FAppel>
Cardinal ChercherSinonCreerCourant(FChercher&& AChercher, FAppel&& AAppel, Boolean& ACree) {
  ACree = false;
  if (const Cardinal N = AChercher()) return N;
  return CreerCourantEtRechercher<T, I>(AAppel, AChercher, ACree);
}

}  // namespace qv
