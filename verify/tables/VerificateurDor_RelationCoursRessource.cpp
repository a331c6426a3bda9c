/*
 * Checks the links that attach resources to courses, first one by one and then as a whole table.
 * The article checks read a link, then its course, and look at groups against their components,
 * parts against their class, child courses and the weeks covered. Two of them also repair the link
 * in place through CorrigerArticle. The duplicate check works on the whole table: its test stores
 * the numbers of the surplus links, and its correction uses that list, so the test must come
 * first. It can also be run alone through a static entry point.
 */
#include "verify/tables/VerificateurDor_RelationCoursRessource.h"

#include <algorithm>
#include <tuple>

#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/timetable/Requetes_CoursDeRessource.h"
#include "school/tables/timetable/Requetes_Domaines.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {

namespace {

// Gives the replacement for a lost alternation, read from the base because the number belongs to
// its table; 0 when the base has no such table.
Cardinal AlternanceVideDeBase(TBaseXiDor& ABase) {
  const auto* T = ABase.ChercherTable<TXiAlternance>();
  return T ? T->NumeroAlternanceVide() : 0;
}
Cardinal MatiereVideDeBase(TBaseXiDor& ABase) {
  const auto* T = ABase.ChercherTable<TXiMatiere>();
  return T ? T->NumeroMatiereVide() : 0;
}

// The result of the read is not passed on; the structure starts zeroed, and callers rely on the
// later read of the course to turn away unusable links.
TypeRelationCoursRessource LireLienCours(const TXiClientServeur_* AXi, Cardinal ANumero) {
  TypeRelationCoursRessource L{};
  AXi->LireArticle(ANumero, &L);
  return L;
}

// The link's course when its status is accepted (anything but a class council).
bool CoursAccepte(TBaseXiDor* ABase, const TypeRelationCoursRessource& AL, TypeCours& ACours) {
  // Also false on a null base, so a caller that got true may use the base without testing it
  // again.
  const TXiCours* Cours = ABase ? ABase->ChercherTable<TXiCours>() : nullptr;
  return Cours && Cours->LireArticle(AL.NumeroCours, ACours) && ACours.StatutCours != ConseilDeClasse;
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationCoursRessource_Base::CorrecteursReferences() const {
  // A link means nothing without its course or resource, so these delete it. The other three only
  // qualify it: the alternation and the subject fall back to the built-in ones, and the weighting
  // is cleared.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroCours"),
      Supprime(u"NumeroRessource"),
      ParDefaut(u"NumeroAlternance", &AlternanceVideDeBase),
      Efface(u"NumeroPonderation"),
      ParDefaut(u"NumeroMatiere", &MatiereVideDeBase),
  };
  return cCorrecteurs;
}

void TVerificateurRelationCoursRessource::AjouterVerificateurs() {
  TVerificateurRelationCoursRessource_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation>());
  AjouterVerificationArticle(std::make_unique<TVerificateurComposantesGroupeDeRelation>());
  AjouterVerificationArticle(std::make_unique<TVerificateurClasseDePartieDeRelation>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCoursFilsDeRelation>());
  AjouterVerificationArticle(std::make_unique<TVerificateurPeriodeDomaineDeRelation>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDomainePartielDeRelationCoursRessource>());
  // Registered as a table check, since a duplicate shows only when links are compared with each
  // other.
  AjouterVerificationTable(std::make_unique<TVerificateurDoublonDeRelation>());
}

void TVerificateurRelationCoursRessource::VerifierDoublonsRelationsCoursRessource(TBaseXi* ABaseXi,
                                                                                  TRef<IErreur>& AErreurMere) {
  TXiClientServeur_* Table = ABaseXi ? ABaseXi->ChercherTable<TXiRelationCoursRessource>() : nullptr;
  if (!Table) return;
  std::vector<std::unique_ptr<TVerificationUnitaire>> Verifications;
  // Only this check is handed over, so the caller gets the duplicates corrected without the
  // article checks.
  Verifications.push_back(std::make_unique<TVerificateurDoublonDeRelation>());
  TVerificateurTable::CorrigerUnitaire<TVerificateurRelationCoursRessource>(ABaseXi, Table, AErreurMere,
                                                                            std::move(Verifications));
}

void TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation::Tester(Cardinal ANumero,
                                                                                 TOptionsVerificationArticle&,
                                                                                 TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* B = GetBaseXiDor();
  const TypeRelationCoursRessource L = LireLienCours(XiObj(), ANumero);
  TypeCours C{};
  const TRequetesCoursDeRessource* Requetes = B ? B->Requetes<TRequetesCoursDeRessource>() : nullptr;
  // The genre is tested first, as the rule concerns groups only and most of the work can then be
  // skipped.
  if (L.GenreRessource != Groupe || !Requetes || !CoursAccepte(B, L, C)) return;
  // Groups of one course share a student when they share a component.
  if (Requetes->AutreGroupeLieDansCours(L.NumeroRessource, L.NumeroCours, L.DomaineRelation))
    GenerationErreurStandard(u"Le cours contient un groupe ayant un élève en commun avec un autre groupe du cours", ANumero,
                             AErreur);
}

void TVerificateurComposantesGroupeDeRelation::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* B = GetBaseXiDor();
  const TypeRelationCoursRessource L = LireLienCours(XiObj(), ANumero);
  TypeCours C{};
  if (L.GenreRessource != Groupe || !CoursAccepte(B, L, C)) return;
  const auto* Liens = static_cast<const TXiRelationCoursRessource*>(XiObj());
  const TXiRelationGroupeComposante* Composantes = B->ChercherTable<TXiRelationGroupeComposante>();
  const TXiPartieDeClasse* Parties = B->ChercherTable<TXiPartieDeClasse>();
  if (!Composantes || !Parties) return;
  for (const TypeGenreRessourceEtNumero& Composante : Composantes->ListeComposantesDeGroupe(L.NumeroRessource).GetTableau()) {
    const TypeGenreRessource Genre = Composante.Genre;
    const Cardinal Numero = Composante.Numero;
    // A component linked directly to the course is present, whatever its weeks: only the existence
    // of the link is looked at.
    if (Liens->GetNumeroRelation(L.NumeroCours, Genre, Numero) != 0) continue;
    // A part is also present through its whole class. If the group contains part 21 of class 5 and
    // the course has class 5, part 21 is not missing.
    if (Genre == PartieDivision &&
        Liens->GetNumeroRelation(L.NumeroCours, Classe, Parties->NumeroClasseDePartie(Numero)) != 0)
      continue;
    // One missing component is enough; returning here avoids raising the same error again for the
    // next ones.
    GenerationErreurStandard(u"Le cours contient un groupe mais pas toutes ses composantes", ANumero, AErreur);
    return;
  }
}

void TVerificateurClasseDePartieDeRelation::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* B = GetBaseXiDor();
  const TypeRelationCoursRessource L = LireLienCours(XiObj(), ANumero);
  TypeCours C{};
  const TXiPartieDeClasse* Parties = B ? B->ChercherTable<TXiPartieDeClasse>() : nullptr;
  if (L.GenreRessource != PartieDivision || !Parties || !CoursAccepte(B, L, C)) return;
  const auto* Liens = static_cast<const TXiRelationCoursRessource*>(XiObj());
  const Cardinal LienClasse = Liens->GetNumeroRelation(L.NumeroCours, Classe, Parties->NumeroClasseDePartie(L.NumeroRessource));
  // Class and part may share the course in different weeks. A class in weeks 1 to 10 and its part
  // in weeks 11 to 20 are accepted; if the part starts in week 10, the link of the part is
  // reported.
  if (LienClasse != 0 && EstDomaineCommun(LireLienCours(XiObj(), LienClasse).DomaineRelation, L.DomaineRelation))
    GenerationErreurStandard(u"Le cours contient en même temps une partie de classe et sa classe", ANumero, AErreur);
}

void TVerificateurCoursFilsDeRelation::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* B = GetBaseXiDor();
  const TypeRelationCoursRessource L = LireLienCours(XiObj(), ANumero);
  TypeCours C{};
  if (!CoursAccepte(B, L, C) || C.Parente != CoursFils) return;
  // Having no alternation is expressed by the built-in number and not by 0, unlike the weighting.
  if (L.NumeroPonderation != 0 || L.NumeroAlternance != AlternanceVideDeBase(*B))
    GenerationErreurStandard(u"Une relation cours d'un cours fils ne peut pas porter des précisions d'alternance et de "
                             u"pondérations",
                             ANumero, AErreur);
}

void TVerificateurCoursFilsDeRelation::CorrigerArticle(void* AArticle) {
  // Resets exactly the two fields that the test looks at, so the corrected link passes it.
  auto& L = *static_cast<TypeRelationCoursRessource*>(AArticle);
  L.NumeroPonderation = 0;
  L.NumeroAlternance = AlternanceVideDeBase(*GetBaseXiDor());
}

// The link's weeks widened to the whole periods of the course's calendar they meet (every period
// with calendar 0).
static bool DomaineSurPeriodesCompletes(TBaseXiDor* ABase, const TypeRelationCoursRessource& AL, TypeDomaine& ADomaine) {
  const TXiCours* Cours = ABase ? ABase->ChercherTable<TXiCours>() : nullptr;
  const TRequetesDomaines* Domaines = ABase ? ABase->Requetes<TRequetesDomaines>() : nullptr;
  TypeCours C{};
  // Only normal courses are held to whole periods; false for the others leaves ADomaine unset, and
  // callers must not read it.
  if (!Cours || !Domaines || !Cours->LireArticle(AL.NumeroCours, C) || C.StatutCours != EnseignementNormal) return false;
  // With periods of weeks 1 to 12 and 13 to 24, a link on weeks 10 to 14 meets both and is widened
  // to weeks 1 to 24.
  ADomaine = Domaines->DomaineEtenduAuxPeriodes(AL.DomaineRelation, C.NumeroCalendrier);
  return true;
}

void TVerificateurPeriodeDomaineDeRelation::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeRelationCoursRessource L = LireLienCours(XiObj(), ANumero);
  TypeDomaine W;
  // The order matters: W is compared only once the helper has filled it.
  if (DomaineSurPeriodesCompletes(GetBaseXiDor(), L, W) && !(W == L.DomaineRelation))
    GenerationErreurStandard(u"DomaineRelation pas sur une période complète", ANumero, AErreur);
}

void TVerificateurPeriodeDomaineDeRelation::CorrigerArticle(void* AArticle) {
  auto& L = *static_cast<TypeRelationCoursRessource*>(AArticle);
  TypeDomaine W;
  // Uses the same computation as the test, so what is written is the very domain the test expects.
  // The weeks only grow, none is taken away.
  if (DomaineSurPeriodesCompletes(GetBaseXiDor(), L, W)) L.DomaineRelation = W;
}

void TVerificateurDomainePartielDeRelationCoursRessource::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                 TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* B = GetBaseXiDor();
  const TypeRelationCoursRessource L = LireLienCours(XiObj(), ANumero);
  const TXiCours* Cours = B ? B->ChercherTable<TXiCours>() : nullptr;
  TypeCours C{};
  // Only a simple course may have a resource for part of its weeks; in a parent or child course,
  // the link must cover exactly the potential domain of the course. Class councils are not set
  // aside here, unlike in the checks that use CoursAccepte.
  if (Cours && Cours->LireArticle(L.NumeroCours, C) && C.Parente != CoursSimple && !(L.DomaineRelation == C.DomainePotentiel))
    GenerationErreurStandard(u"Cours père ou fils avec ressources partielles", ANumero, AErreur);
}

// ---------------------------------------------------------------------------------------------

void TVerificateurDoublonDeRelation::Tester(TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // The list is kept for the correction, so it is rebuilt at each test.
  FListeArticlesErrones.clear();
  auto* B = dynamic_cast<TBaseXiDor*>(BaseXi());
  const TXiProfesseur* Professeurs = B ? B->ChercherTable<TXiProfesseur>() : nullptr;
  const TXiSalle* Salles = B ? B->ChercherTable<TXiSalle>() : nullptr;
  std::vector<std::tuple<Cardinal, Integer, Cardinal, Cardinal>> Liens;
  for (Cardinal N : XiObj()->ListeNumeros()) {
    const TypeRelationCoursRessource L = LireLienCours(XiObj(), N);
    Liens.emplace_back(L.NumeroCours, static_cast<Integer>(L.GenreRessource), L.NumeroRessource, N);
  }
  // Sorting puts equal course, genre and resource side by side. The link number comes last in the
  // tuple, so the lowest number leads its run and is the one kept.
  std::sort(Liens.begin(), Liens.end());
  for (size_t I = 1; I < Liens.size(); ++I) {
    const auto& [Cours, Genre, Ressource, N] = Liens[I];
    const auto& [CoursAvant, GenreAvant, RessourceAvant, NAvant] = Liens[I - 1];
    // Each link is compared with the one before it. If links 12, 30 and 45 are the same, 30 and 45
    // are listed and 12 stays.
    if (Cours != CoursAvant || Genre != GenreAvant || Ressource != RessourceAvant) continue;
    // A teacher or a room counts only when it counts once.
    if (Genre == static_cast<Integer>(Professeur)) {
      // A teacher that stands for several people may rightly appear more than once in a course.
      // One that cannot be read is not reported either.
      TypeProfesseur P{};
      if (!Professeurs || !Professeurs->LireArticle(Ressource, P) || P.NombreDOccurences != 1) continue;
    } else if (Genre == static_cast<Integer>(Salle)) {
      TypeSalle S{};
      if (!Salles || !Salles->LireArticle(Ressource, S) || S.NombreDOccurences != 1) continue;
    }
    FListeArticlesErrones.push_back(N);
  }
  // One error covers the whole table, hence article number 0; the details are in the list.
  if (!FListeArticlesErrones.empty()) GenerationErreurStandard(u"Doublons", 0, AErreur);
}

void TVerificateurDoublonDeRelation::Corriger(TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  AOptions.Retester = false;
  auto* B = dynamic_cast<TBaseXiDor*>(BaseXi());
  const TXiCours* Cours = B ? B->ChercherTable<TXiCours>() : nullptr;
  const auto* Liens = static_cast<const TXiRelationCoursRessource*>(XiObj());
  for (Cardinal N : FListeArticlesErrones) {
    // The list dates from the test, and a link may have gone since then.
    if (!XiObj()->ArticleExiste(N)) continue;
    TypeRelationCoursRessource L = LireLienCours(XiObj(), N);
    TypeCours C{};
    // A surplus room of a child course is moved to the parent course instead of being lost, but
    // only at the first correction and if the parent does not already have that room. The parent
    // is looked up again for each link, so after one move, a second copy of the same room finds it
    // taken and is deleted.
    if (AOptions.NombreCorrections == 1 && L.GenreRessource == Salle && Cours && Cours->LireArticle(L.NumeroCours, C) &&
        C.Parente == CoursFils && Liens->GetNumeroRelation(C.NumeroCoursPere, Salle, L.NumeroRessource) == 0) {
      L.NumeroCours = C.NumeroCoursPere;
      AErreur = ModificationArticle(N, &L);
      continue;
    }
    // All other duplicates are deleted, and a deletion also requests a stop, which a move does
    // not.
    AErreur = SuppressionArticle(N);
    AOptions.SetArret(true);
  }
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationCoursRessource, TXiRelationCoursRessource)

}  // namespace qv
