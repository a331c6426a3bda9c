/*
 * Answers for the forecast services: their durations by kind, the alignment they belong to and the
 * root of their tree. A service does not hold its alignment but a line of it, so the services of
 * an alignment are gathered line by line, and the alignment of a service is read through its line.
 * A root is a service that is its own father, a sign on which both the climb to the root and the
 * filter by class rely.
 */
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <set>

#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/teaching/TableDor_AlignementMatierePrevisionnel.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"

namespace qv {

void TXiServicePrevisionnel::InitialiserContenu(TypeServicePrevisionnel& AService) {
  // Called first, since the base could otherwise overwrite the values set below.
  TXiServicePrevisionnel_Base::InitialiserContenu(AService);
  AService.EstPere = true;
  AService.ModaliteDElection = SansModalite;
  AService.NumeroPonderation = FPonderations ? FPonderations->NumeroPonderationPrincipale() : 0;
  AService.CreationManuelle = false;
  AService.NumeroDiscipline = 0;
}

TypeDuree TXiServicePrevisionnel::DureeDeGenreDe(TypeGenreDureePrev AGenre, const TypeServicePrevisionnel& AService) {
  switch (AGenre) {
    case gdpClasse: return AService.DureeClasse;
    case gdpDedoublee: return AService.DureeDedoublee;
    case gdpReduite: return AService.DureeReduite;
  }
  // Reached only by a value outside the three kinds, which counts as an empty duration.
  return {};
}

bool TXiServicePrevisionnel::EstServicePereActif(Cardinal ANumero) const {
  TypeServicePrevisionnel S;
  return LireArticle(ANumero, S) && EstServicePereActif(S);
}

TypeDuree TXiServicePrevisionnel::DureeTotale(Cardinal ANumero) const {
  TypeServicePrevisionnel S;
  return LireArticle(ANumero, S) ? DureeTotaleDe(S) : TypeDuree{};
}

TypeDuree TXiServicePrevisionnel::DureeDeGenre(TypeGenreDureePrev AGenre, Cardinal ANumero) const {
  TypeServicePrevisionnel S;
  return LireArticle(ANumero, S) ? DureeDeGenreDe(AGenre, S) : TypeDuree{};
}

TypeEnsembleCardinal TXiServicePrevisionnel::NumerosDeAlignement(Cardinal ANumeroAlignement) const {
  TypeEnsembleCardinal R;
  if (!FAlignementsMatiere) return R;
  for (const Cardinal Ligne : FAlignementsMatiere->NumerosDeAlignementPrev(ANumeroAlignement))
    R.AjouterTableau(NumerosDeAlignementMatiere(Ligne));
  return R;
}

TCardinalDynArray TXiServicePrevisionnel::NumerosDeAlignementParLigne(Cardinal ANumeroAlignement) const {
  TCardinalDynArray R;
  if (!FAlignementsMatiere) return R;
  for (const Cardinal Ligne : FAlignementsMatiere->NumerosDeAlignementPrev(ANumeroAlignement)) {
    const TCardinalDynArray DeLaLigne = NumerosDeAlignementMatiere(Ligne);
    // Appended without a set, so the numbers stay grouped by line and are not ascending over the
    // whole list.
    R.insert(R.end(), DeLaLigne.begin(), DeLaLigne.end());
  }
  return R;
}

Cardinal TXiServicePrevisionnel::PremierDeAlignement(Cardinal ANumeroAlignement) const {
  const TCardinalDynArray Services = NumerosDeAlignementParLigne(ANumeroAlignement);
  // The first is the lowest number, not the first listed: lines holding 14, 20 and then 8 give 8.
  // The empty list is set apart because it has no minimum to read.
  return Services.empty() ? 0 : *std::min_element(Services.begin(), Services.end());
}

Cardinal TXiServicePrevisionnel::AlignementDe(Cardinal ANumero) const {
  TypeServicePrevisionnel S;
  if (!LireArticle(ANumero, S) || !S.NumeroAlignementMatiere || !FAlignementsMatiere) return 0;
  TypeAlignementMatierePrevisionnel L;
  return FAlignementsMatiere->LireArticle(S.NumeroAlignementMatiere, L) ? L.NumeroAlignementPrev : 0;
}

TypeEnsembleCardinal TXiServicePrevisionnel::ServicesAlignes(Cardinal ANumero) const {
  TypeEnsembleCardinal R;
  if (!ArticleExiste(ANumero)) return R;
  if (const Cardinal Alignement = AlignementDe(ANumero)) R = NumerosDeAlignement(Alignement);
  // A service with no alignment counts as aligned with itself, so the set is empty only for a
  // missing service.
  if (R.Count() == 0) R.Ajouter(ANumero);
  return R;
}

Cardinal TXiServicePrevisionnel::ServiceRacine(Cardinal ANumero) const {
  const auto* Article = GetArticle(ANumero, gaNil);
  if (!Article) return 0;
  // The services met on the way: the first few in place, any further ones in a set.
  std::array<Cardinal, 8> Premiers{ANumero};
  size_t NombrePremiers = 1;
  std::set<Cardinal> Suivants;
  Cardinal F = Article->FContenu.NumeroServicePere;
  for (;;) {
    const auto* Pere = GetArticle(F, gaNil);
    // The chain breaks on a father that does not exist before any root is met, so there is no root
    // to give.
    if (!Pere) return 0;
    // This test must stay ahead of the search among the services met: asked for a root, the loop
    // starts with F equal to ANumero, already noted, and would report a cycle.
    if (Pere->FContenu.NumeroServicePere == F) return F;
    const auto FinPremiers = Premiers.begin() + static_cast<std::ptrdiff_t>(NombrePremiers);
    // With 3 under 5, 5 under 7 and 7 under 5, the climb notes 5 and 7, meets 5 again and stops
    // here; without this the loop would not end.
    if (std::find(Premiers.begin(), FinPremiers, F) != FinPremiers || Suivants.count(F) != 0) {
      FCycles.Signaler(u"TXiServicePrevisionnel", ANumero);
      return 0;
    }
    // The starting service takes one of the eight places, so seven fathers fit before the set is
    // used.
    if (NombrePremiers < Premiers.size())
      Premiers[NombrePremiers++] = F;
    else
      Suivants.insert(F);
    F = Pere->FContenu.NumeroServicePere;
  }
}

TCardinalDynArray TXiServicePrevisionnel::NumerosDeClassePrevRacines(Cardinal ANumeroClassePrev,
                                                                     bool ARacinesSeules) const {
  TCardinalDynArray R = NumerosDeClassePrev(ANumeroClassePrev);
  if (!ARacinesSeules) return R;
  std::erase_if(R, [&](Cardinal N) {
    const TypeServicePrevisionnel& S = GetArticle(N, gaNil)->FContenu;
    // Both conditions are needed: a service marked as father but placed under another one is not a
    // root and is removed.
    return !S.EstPere || S.NumeroServicePere != N;
  });
  return R;
}

}  // namespace qv
