#include "imports/otherbase/importer/VltBaseAuxiliaireChargee.h"

#include <sys/stat.h>

#include "app/GestionnaireFichier.h"
#include "core/base/Unicode.h"
#include "imports/otherbase/importer/VltGestionnaireFichierBaseAuxiliaire.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "store/NetFichier.h"

namespace qv {

namespace {

// The two names designate one file (the same device and inode, links followed).
bool MemeFichier(const String& A, const String& B) {
  if (A.empty() || B.empty()) return false;
  struct stat SA {}, SB {};
  return ::stat(StringVersUtf8(A).c_str(), &SA) == 0 && ::stat(StringVersUtf8(B).c_str(), &SB) == 0 &&
         SA.st_dev == SB.st_dev && SA.st_ino == SB.st_ino;
}

// The number given up: its base unloaded, the number freed.
void LibererRang(Integer ARang) {
  if (ARang < 0 || !EstNetBaseAssignee(ARang)) return;
  if (TNetBase* Base = GetNetBaseParNumero(ARang); Base && Base->EstChargee()) Base->Decharger();
  LibererNetBase(ARang);
}

// The current base number pushed for the time of a read, popped on every path.
struct TBaseCouranteEmpilee {
  TBaseCouranteEmpilee() { EmpilerBaseCourante(); }
  ~TBaseCouranteEmpilee() { DepilerBaseCourante(); }
  TBaseCouranteEmpilee(const TBaseCouranteEmpilee&) = delete;
  TBaseCouranteEmpilee& operator=(const TBaseCouranteEmpilee&) = delete;
};

}  // namespace

bool EstFichierBaseOuverte(const String& ANomFichier, TNetBase* AServie) {
  if (EstFichierBaseChargee(ANomFichier)) return true;
  if (!AServie) return false;
  if (MemeFichier(ANomFichier, AServie->GetNomFichier())) return true;
  for (Integer F = 0; F < AServie->NombreFichiers(); ++F)
    if (TNetFichier* Fichier = AServie->GetFichier(F); Fichier && MemeFichier(ANomFichier, Fichier->GetNomComplet()))
      return true;
  return false;
}

bool TBaseAuxiliaireChargee::LireParGestionnaire(const String& ANomFichier, TNetBase* ABase,
                                                 const TRef<IIHMGestionFichier>& AIHM) {
  TGestionnaireFichierBaseAuxiliaire Gestionnaire(ANomFichier, ABase, AIHM);
  return Gestionnaire.LireLaBase(false, {});
}

TypeIssueChargementBaseAuxiliaire TBaseAuxiliaireChargee::Charger(const String& ANomFichier, TNetBase* AServie,
                                                                  const TLecteur& ALecteur) {
  Liberer();
  if (EstFichierBaseOuverte(ANomFichier, AServie)) return TypeIssueChargementBaseAuxiliaire::BaseOuverte;
  bool Lue = false;
  try {
    const TBaseCouranteEmpilee Empilee;
    FRang = GetRangLibreNetBase();
    SetNumeroBaseCourante(FRang);
    FBase = GetNetBaseParNumero(FRang);
    if (FBase) Lue = ALecteur ? ALecteur(ANomFichier, FBase) : LireParGestionnaire(ANomFichier, FBase, {});
  } catch (...) {
    Liberer();
    throw;
  }
  if (!Lue) {
    // The file manager has unloaded the base and freed its number; a reader that did not is
    // made up for.
    Liberer();
    return TypeIssueChargementBaseAuxiliaire::NonLue;
  }
  return TypeIssueChargementBaseAuxiliaire::Lue;
}

void TBaseAuxiliaireChargee::Liberer() {
  const Integer Rang = FRang;
  FRang = -1;
  FBase = nullptr;
  LibererRang(Rang);
}

}  // namespace qv
