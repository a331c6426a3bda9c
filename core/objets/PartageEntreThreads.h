#pragma once
// Interfaced objects counted from several threads by design (the translations' dictionary, read
// by every thread that writes a text; the meta-information registry's entries, which every
// thread that writes or reads an order takes): their count is atomic, and the debug check that
// an object is counted on its owner thread only lets them pass. Declare an object shared before
// any other thread can reach it.
namespace qv {

class TObjetInterfacable;

void PartagerEntreThreads(const TObjetInterfacable* AObjet);

}  // namespace qv
