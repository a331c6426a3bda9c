#pragma once
// Interfaced objects counted from several threads by design (the translations' dictionary, read
// by every thread that writes a text): the debug check that an object is counted on its owner
// thread only lets these pass. Their counts are not atomic: keep such objects few, held for the
// whole run by their owner.
namespace qv {

class TObjetInterfacable;

void PartagerEntreThreads(const TObjetInterfacable* AObjet);
bool EstPartageEntreThreads(const TObjetInterfacable* AObjet);

}  // namespace qv
