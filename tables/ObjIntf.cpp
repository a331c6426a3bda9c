/*
 * Answers interface queries for IInterface alone and hands out the object itself, with no
 * reference counted.
 */
#include "tables/ObjIntf.h"

namespace qv {

HRESULT TObjIntf::QueryInterface(const TGUID& AIID, void** AObjet) {
  return ObtenirInterface(AIID, AObjet) ? S_OK : E_NOINTERFACE;
}

bool TObjIntf::ObtenirInterface(const TGUID& AIID, void** AObjet) {
  *AObjet = nullptr;
  // AObjet is already null here, so a refused query leaves no stale pointer.
  if (AIID != IInterface::IID) return false;
  IInterface* I = this;
  *AObjet = I;
  return true;
}

const TClasse& TObjIntf::Classe() {
  static const TClasse LClasse("TObjIntf", &ClasseTObject(), nullptr, nullptr);
  return LClasse;
}

const TClasse& TObjIntf::ClasseObjet() const { return Classe(); }

}  // namespace qv
