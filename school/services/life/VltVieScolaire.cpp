/*
 * Answers small school-life questions from the tables of the current base, and holds the one
 * process-wide correction installed for older dossiers. RegimeDeLibelleExiste leaves the cursor on
 * the regime it finds, where LibelleRegimeCourant can then read it, while ParcourirNaturesPunition
 * puts its cursor back.
 */
#include "school/services/life/VltVieScolaire.h"

#include "core/base/Collation.h"
#include "core/objets/Version.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"

namespace qv {

namespace {
TCorrectionDossiers& CorrectionInstallee() {
  // Built on the first call, so an installation made during static initialisation finds it ready.
  static TCorrectionDossiers LCorrection;
  return LCorrection;
}
}  // namespace

void InstallerCorrectionDossiersAvant9_0_0_11(TCorrectionDossiers ACorrection) {
  CorrectionInstallee() = std::move(ACorrection);
}

bool CorrigerDossiersAvant9_0_0_11() {
  TNetBase* B = GetListeBases().GetNetBase(GetNumeroBaseCourante());
  return B && CorrigerDossiersAvant9_0_0_11(B->GetVersion());
}

bool CorrigerDossiersAvant9_0_0_11(const TypeVersion& AVersionLue) {
  if (!CorrectionInstallee() || !VersionInferieure(AVersionLue, CreerVersion({9, 0, 0, 11}))) return false;
  CorrectionInstallee()();
  return true;
}

bool RegimeDeLibelleExiste(const String& ALibelle) {
  TXiRegimeEleve* T = TableCourante<TXiRegimeEleve>();
  const Cardinal N = T ? T->ChercherParLibelleLong(ALibelle) : 0;
  return N != 0 && T->Courant().Acceder(N);
}

Cardinal NumeroRegimeDeLibelle(const String& ALibelle) {
  const TXiRegimeEleve* T = TableCourante<TXiRegimeEleve>();
  return T ? T->ChercherParLibelleLong(ALibelle) : 0;
}

String LibelleRegimeCourant(bool ASansInterne) {
  const TXiRegimeEleve* T = TableCourante<TXiRegimeEleve>();
  if (!T || T->Courant().NumeroArticleCourant() == 0) return {};
  const String& L = T->Courant().Contenu.LibelleLong;
  // A label shorter than seven characters is compared whole. "Interne semaine" gives an empty
  // result; "Internat" yields "INTERNA" and is returned.
  if (ASansInterne && MajusculesFr(StringView(L).substr(0, 7)) == u"INTERNE") return {};
  return L;
}

bool ParcourirNaturesPunition(const std::function<bool()>& ARappel) {
  TBaseXiDor* B = BaseXiDorHelpers();
  auto* T = B ? B->Table<TXiNaturePunition>() : nullptr;
  if (!T) return false;
  return AvecCurseurSauve(*T, [&] {
    // A nature that cannot be made current is passed over without calling ARappel.
    for (Cardinal N : T->ListeNumerosParIdent())
      if (T->Courant().Acceder(N) && ARappel()) return true;
    return false;
  });
}

}  // namespace qv
