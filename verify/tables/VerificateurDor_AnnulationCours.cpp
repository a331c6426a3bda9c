/*
 * Finds course cancellations that no longer hold, by comparing each with its course, its effective
 * weeks and the absence that caused it. The checks report, and the deletion is left to their base.
 * AjouterVerificateurs registers the four of them for the full verification, while
 * VerifierSiAnnulationsInvalides runs the absence check alone over the cancellations of a
 * database. A check that needs other tables or queries fetches them at each test and reports
 * nothing when they are absent.
 */
#include "verify/tables/VerificateurDor_AnnulationCours.h"

#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/timetable/Requetes_Substituts.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "verify/tables/VerificateurDor_Cours.h"

namespace qv {

namespace {

TypeAnnulationCours LireAnnulation(const TXiClientServeur_* AXi, Cardinal ANumero) {
  TypeAnnulationCours A{};
  AXi->LireArticle(ANumero, &A);
  return A;
}

// The resource linked to the course on weeks meeting ADomaine.
bool RessourceDuCoursSurDomaine(const TXiRelationCoursRessource& ALiens, Cardinal ACours, TypeGenreRessource AGenre,
                                Cardinal ARessource, TypeDomaine ADomaine) {
  const Cardinal L = ALiens.GetNumeroRelation(ACours, AGenre, ARessource);
  TypeRelationCoursRessource R{};
  // A link number of 0 means no link. The link must also share a week with the cancellation: a
  // resource linked on weeks 1 to 10 does not answer for a cancellation in week 12.
  return L != 0 && ALiens.LireArticle(L, R) && EstDomaineCommun(R.DomaineRelation, ADomaine);
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurAnnulationCours_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {Supprime(u"NumeroCours"), Supprime(u"NumeroCauseAnnulation")};
  return cCorrecteurs;
}

void TVerificateurAnnulationCours::VerifierSiAnnulationsInvalides(TBaseXi* ABaseXi, TRef<IErreur>& AErreurMere) {
  TXiClientServeur_* Table = ABaseXi ? ABaseXi->ChercherTable<TXiAnnulationCours>() : nullptr;
  if (!Table) return;
  std::vector<std::unique_ptr<TVerificationUnitaire>> Verifications;
  Verifications.push_back(std::make_unique<TVerificateurCauseAnnulationTjsValable>());
  // The list is moved, so its single check belongs to CorrigerUnitaire from here on.
  TVerificateurTable::CorrigerUnitaire<TVerificateurAnnulationCours>(ABaseXi, Table, AErreurMere, std::move(Verifications));
}

void TVerificateurAnnulationCours::AjouterVerificateurs() {
  TVerificateurAnnulationCours_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurGenreTemporaireDAnnulation>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCoursAnnulableDAnnulation>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDomaineDAnnulation>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCauseAnnulationTjsValable>());
}

void TVerificateurGenreTemporaireDAnnulation::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (LireAnnulation(XiObj(), ANumero).GenreCauseAnnulation == cacTemporaire)
    GenerationErreurStandard(u"Annulation temporaire restée dans la base", ANumero, AErreur);
}

void TVerificateurCoursAnnulableDAnnulation::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* B = GetBaseXiDor();
  const TXiCours* Cours = B ? B->ChercherTable<TXiCours>() : nullptr;
  const TypeAnnulationCours A = LireAnnulation(XiObj(), ANumero);
  // This call alone decides; what follows explains the refusal and cannot withdraw it.
  if (!Cours || Cours->EstPlaceSurDomaine(A.NumeroCours, A.DomaineAnnulation)) return;
  String Texte = u"Cours non annulable :";
  TypeCours C{};
  if (!Cours->LireArticle(A.NumeroCours, C)) {
    Texte += u" cours inexistant";
  } else {
    if (C.StatutCours != EnseignementNormal) Texte += u"  statut invalide";
    if (!EstCoursPlace(C)) Texte += u"  non placé";
    if (C.Parente == CoursPere) Texte += u"  cours père";
    // Looks for cancelled weeks outside the course's own: cancelling weeks 3 and 4 of a course
    // held in week 3 leaves week 4. The reasons are cumulative, so one report may carry several.
    if (!(A.DomaineAnnulation - C.DomaineCours).EstVide()) Texte += u"  domaine incompatible";
  }
  GenerationErreurStandard(Texte, ANumero, AErreur);
}

void TVerificateurDomaineDAnnulation::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* B = GetBaseXiDor();
  const TRequetesAnnulationsCours* Substituts = B ? B->Requetes<TRequetesAnnulationsCours>() : nullptr;
  const TypeAnnulationCours A = LireAnnulation(XiObj(), ANumero);
  if (!Substituts) return;
  // An empty set of weeks is refused on its own account, since it would otherwise pass whenever
  // the effective set is empty too.
  if (A.DomaineAnnulation.FValeur == 0 || !(A.DomaineAnnulation == Substituts->DomaineEffectifAnnulation(ANumero)))
    GenerationErreurStandard(u"DomaineAnnulation", ANumero, AErreur);
}

void TVerificateurCauseAnnulationTjsValable::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* B = GetBaseXiDor();
  const TypeAnnulationCours A = LireAnnulation(XiObj(), ANumero);
  const TXiAbsenceRessource* Absences = B ? B->ChercherTable<TXiAbsenceRessource>() : nullptr;
  const TXiRelationCoursRessource* Liens = B ? B->ChercherTable<TXiRelationCoursRessource>() : nullptr;
  const TXiPartieDeClasse* Parties = B ? B->ChercherTable<TXiPartieDeClasse>() : nullptr;
  TypeAbsenceRessource Absence{};
  // A cause other than an absence is not judged here, nor is an absence that cannot be read: a
  // lost cause falls to the reference rule on NumeroCauseAnnulation.
  if (A.GenreCauseAnnulation != cacAbsence || !Absences || !Liens || !Parties ||
      !Absences->LireArticle(A.NumeroCauseAnnulation, Absence))
    return;
  const auto Lie = [&](TypeGenreRessource AGenre, Cardinal ARessource) {
    return RessourceDuCoursSurDomaine(*Liens, A.NumeroCours, AGenre, ARessource, A.DomaineAnnulation);
  };
  if (Lie(Absence.GenreRessource, Absence.NumeroRessource)) return;
  // A course may hold parts of a class instead of the class itself: the absence of a class still
  // justifies the cancellation when one of its parts is linked to the course in those weeks.
  if (Absence.GenreRessource == Classe)
    for (Cardinal P : Parties->NumerosPartiesDeClasse(Absence.NumeroRessource))
      if (Lie(PartieDivision, P)) return;
  // The reverse case: the absence of a part counts when its whole class is linked to the course.
  if (Absence.GenreRessource == PartieDivision && Lie(Classe, Parties->NumeroClasseDePartie(Absence.NumeroRessource)))
    return;
  GenerationErreurStandard(u"NumeroAnnulation a probleme de validite numéro " + IntToStr(ANumero), ANumero, AErreur);
}

QV_VERIFICATEUR_TABLE(TVerificateurAnnulationCours, TXiAnnulationCours)

}  // namespace qv
