/*
 * Applies to the school base the evaluations sent in one web request, with the items they assess
 * and the pupils' results. TraiterSaisie checks the user's right once, then hands each Evaluation
 * node to TraiterEvaluation, which creates the evaluation or checks that the user may change it,
 * and writes its fields. The evaluation's number then goes to TraiterCompetences and after it to
 * TraiterResultats. That order matters, since a result hangs on the link between evaluation and
 * item that the first may have just made.
 */
#include "webentry/SaisieHttpEvaluation.h"

#include "core/base/DateHeure.h"
#include "core/base/EnsembleCardinal.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/I_ServiceRelationEvaluationEleve.h"
#include "school/services/assessment/I_ServiceRelationEvaluationSousItem.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/MatiereVieScolaire.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_AutorisationPersonnel.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.h"
#include "webentry/ResultatSaisieHttp.h"
#include "webentry/XmlDonnee.h"

namespace qv {

namespace {
// Lever has to throw: the function is declared as never returning, so the code after a call counts
// on the refused case being gone. The exception ends up in the catch of TraiterSaisie, which
// records it for that evaluation.
[[noreturn]] void Annuler(const char16_t* AMessage) {
  Construire<TAnnulationSaisieHttp>(String(AMessage))->Lever();
  __builtin_unreachable();
}
}  // namespace

// Whoever is not a teacher counts as staff here, so other kinds of user must be turned away
// beforehand, as VerifierAutorisation does.
TypeGenreIndividu GenreIndividuSaisieHttp(const TypeParametresHttpSaisie& P) {
  return P.GenreUtilisateur == HttpRessource_Enseignant ? tGI_Professeur : tGI_Personnel;
}

void SaisirResultatEvaluationEleve(const TBaseXiVlt& ABase, Cardinal ALien, Cardinal AEleve, Cardinal ANiveau,
                                   TDateTime ADate, const String* AObservation) {
  using IR = IServiceRelationEvaluationEleve;
  const Cardinal Ligne = ABase.Table<TXiRelationEvaluationEleve>()->GetNumeroRelationEleve(ALien, AEleve);
  if (Ligne == 0) {
    if (ANiveau == 0) return;
    // Keeps the new row's number beyond the lambda, because the observation is not an argument of
    // Creer and needs a second call on that row. The && skips that call when the creation was
    // refused.
    Cardinal Cree = 0;
    if (AppelGardeCreation<TXiRelationEvaluationEleve>(&GetServiceRelationEvaluationEleve, [&](IR& S, Cardinal& ACree) {
          S.Creer(ALien, AEleve, ANiveau, ADate, ACree);
          Cree = ACree;
        }) &&
        AObservation)
      AppelGarde(&GetServiceRelationEvaluationEleve, [&](IR& S) { S.ModifierObservation(Cree, *AObservation); });
    return;
  }
  // Level 0 on an existing result means removal, so the date and the observation received with it
  // are not used.
  if (ANiveau == 0) {
    AppelGarde(&GetServiceRelationEvaluationEleve, [&](IR& S) { S.Supprimer(Ligne); });
    return;
  }
  // A null AObservation leaves the stored text as it is, whereas a pointer to an empty string is
  // written like any other text.
  if (AppelGarde(&GetServiceRelationEvaluationEleve, [&](IR& S) { S.ModifierNiveauDAcquisition(Ligne, ANiveau); }) &&
      AppelGarde(&GetServiceRelationEvaluationEleve, [&](IR& S) { S.ModifierDateEvaluation(Ligne, ADate); }) &&
      AObservation)
    AppelGarde(&GetServiceRelationEvaluationEleve, [&](IR& S) { S.ModifierObservation(Ligne, *AObservation); });
}

void TSaisieHttpEvaluation::VerifierAutorisation(const TypeParametresHttpSaisie& P) const {
  if (P.GenreUtilisateur == HttpRessource_Enseignant) {
    if (!DroitsInternetProfesseur(P).AutCompetence.SaisirEvaluations)
      Construire<TErreurCritiqueSaisieHttp>(String(u"le professeur n'a pas l'autorisation pour modifier les evaluations"))
          ->Lever();
    return;
  }
  // Must come before the read below: NumeroUtilisateur is looked up in the staff table, which only
  // makes sense for a staff member.
  VerifierDroits(P.GenreUtilisateur == HttpRessource_Personnel);
  TypeAutorisationPersonnel A{};
  FBaseXi->Table<TXiPersonnel>()->GetAutorisation(P.NumeroUtilisateur, A);
  if (!A.Autorisations[MCP_Net].AutCompetence.SaisirEvaluations)
    Construire<TErreurCritiqueSaisieHttp>(String(u"le personnel n'a pas l'autorisation pour modifier les evaluations"))
        ->Lever();
}

void TSaisieHttpEvaluation::TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) {
  VerifierAutorisation(AParametres);
  const TNoeudXml& Racine = AParametres.NoeudParametres;
  NumeroVerifie(*FXmlDonnee->FPalier, Racine, u"Palier");
  const TRef<IResultatOperationSaisieHttp> Resultat = NouveauResultatOperationSaisieHttp();
  // Each evaluation apart: its cancellation is recorded and the next one follows; an error or a
  // critical error recorded stops the request.
  for (const TNoeudXml& X : ElementsVerifies(Racine, u"Evaluation")) {
    try {
      TraiterEvaluation(AParametres, X);
    } catch (const Exception& E) {
      Resultat->AjouterException(E);
    }
  }
  // Cleared first so that the caller receives nothing but what this request gathered.
  AResultat = {};
  Resultat->GetResultat(AResultat);
}

// Returns the number of the new evaluation, never 0: every failure leaves by an exception. A
// teacher's evaluation hangs on a service, a staff member's on a class or group plus the
// school-life subject.
Cardinal TSaisieHttpEvaluation::CreerEvaluation(const TypeParametresHttpSaisie& P, const TNoeudXml& X) const {
  String Titre;
  FXmlDonnee->FEvaluation->GetLibelle(Titre, X, u"");
  Cardinal Cree = 0;
  bool Fait = false;
  if (P.GenreUtilisateur == HttpRessource_Enseignant) {
    const Cardinal Service = NumeroVerifie(*FXmlDonnee->FService, X, u"Service", true);
    VerifierProfesseurDuService(P, Service);
    Fait = AppelGardeCreation<TXiEvaluation>(&GetServiceEvaluation, [&](IServiceEvaluation& S, Cardinal& ACree) {
      S.CreerDeProfesseur(tGI_Professeur, P.NumeroUtilisateur, Service, Titre, ACree);
      Cree = ACree;
    });
  } else {
    // Only the class kind is tested; a Ressource of any other kind, or of none, is read as a
    // group.
    Cardinal Genre = 0;
    FXmlDonnee->FUtilitaire->GetGenre(Genre, X, u"Ressource");
    const bool EstClasse = Genre == HttpRessource_Classe;
    const Cardinal Ressource =
        NumeroVerifie(EstClasse ? *FXmlDonnee->FClasse : *FXmlDonnee->FGroupe, X, u"Ressource", true);
    const auto& Liens = *FBaseXi->Table<TXiRelationPersonnelRessource>();
    if (EstClasse) {
      if (!Liens.EstPersonnelDeClasse(P.NumeroUtilisateur, Ressource))
        Annuler(u"La classe de l'evaluation n'est pas une classe du personnel");
    } else {
      // A group has no staff link of its own, so it is judged by its classes, and one is enough.
      // With classes 12 and 15 and a staff member linked to 15 alone, DuPersonnel goes from false
      // to true and the group is accepted. A group without classes is refused.
      TypeEnsembleCardinal Classes;
      FBaseXi->Table<TXiRelationGroupeComposante>()->ClassesDeGroupe(Ressource, Classes);
      bool DuPersonnel = false;
      for (Cardinal C : Classes.GetTableau()) DuPersonnel = DuPersonnel || Liens.EstPersonnelDeClasse(P.NumeroUtilisateur, C);
      if (!DuPersonnel) Annuler(u"Le groupe de l'evaluation n'est pas un groupe du personnel");
    }
    // Read before the creation, so that a reference which stops the entry does so before an
    // evaluation exists. It is optional, 0 standing for none.
    const Cardinal ServiceLVE = NumeroVerifie(*FXmlDonnee->FService, X, u"ServiceLVE");
    const Cardinal Matiere = ChercherOuCreerMatiereVieScolaire();
    Fait = AppelGardeCreation<TXiEvaluation>(&GetServiceEvaluation, [&](IServiceEvaluation& S, Cardinal& ACree) {
      S.CreerDePersonnel(tGI_Personnel, P.NumeroUtilisateur,
                         EstClasse ? TypeGenreRessource::Classe : TypeGenreRessource::Groupe, Ressource, Matiere, Titre,
                         ACree);
      Cree = ACree;
    });
    // The outcome of this call is not tested: the evaluation stays created even if the service
    // refuses ServiceLVE.
    if (Fait && ServiceLVE != 0)
      AppelGarde(&GetServiceEvaluation, [&](IServiceEvaluation& S) { S.ModifierServiceLVE(Cree, ServiceLVE); });
  }
  // Both tests are needed, as the steps that follow address the evaluation by this number and
  // could do nothing with 0.
  if (!Fait || Cree == 0) Annuler(u"Creation evaluation echoué");
  return Cree;
}

void TSaisieHttpEvaluation::TraiterEvaluation(const TypeParametresHttpSaisie& P, const TNoeudXml& X) const {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  const TXmlUtilitaireXiVlt& Evaluations = *FXmlDonnee->FEvaluation;
  TypeXmlEtatNoeud Etat = XmlEtatNoeud_Aucun;
  Evaluations.GetEtat(Etat, X, u"");
  TDateTime Validation = 0;
  String Descriptif, Titre;
  Boolean ParDefaut = false;
  // The three flags tell a value that was sent from one left at its default, so an absent
  // AcquiseParDefaut is not mistaken for false.
  const bool AvecValidation = U.GetDateTime(Validation, X, u"DateValidation", true);
  const bool AvecDescriptif = U.GetString(Descriptif, X, u"Descriptif");
  const bool AvecParDefaut = U.GetBoolean(ParDefaut, X, u"AcquiseParDefaut");
  Evaluations.GetLibelle(Titre, X, u"");

  Cardinal N = 0;
  if (Etat == XmlEtatNoeud_Creation) {
    N = CreerEvaluation(P, X);
  } else {
    // Every state except creation comes here, including none, so even a request that only brings
    // results must name an evaluation the user may change. A creation has made its own checks in
    // CreerEvaluation.
    N = NumeroVerifie(Evaluations, X, u"", true);
    if (!FBaseXi->Table<TXiEvaluation>()->EstEvaluationDeLIndividu(N, GenreIndividuSaisieHttp(P), P.NumeroUtilisateur))
      Annuler(u"L'evaluation n'est pas modifiable par l'utilisateur");
  }
  using IE = IServiceEvaluation;
  // Each field is a separate guarded call whose outcome is dropped, so one refused field does not
  // keep the next from being tried.
  const auto Si = [&](bool APresent, auto AModifier) {
    if (APresent) AppelGarde(&GetServiceEvaluation, [&](IE& S) { AModifier(S); });
  };
  switch (Etat) {
    case XmlEtatNoeud_Modification:
      // The title is written without a presence test, so a modification has to carry it even when
      // only another field changes. A creation enters at the next case because CreerEvaluation has
      // already given the title.
      Si(true, [&](IE& S) { S.ModifierLibelle(N, Titre); });
      [[fallthrough]];
    case XmlEtatNoeud_Creation:
      Si(AvecValidation, [&](IE& S) { S.ModifierDateValidation(N, Validation); });
      Si(AvecDescriptif, [&](IE& S) { S.ModifierDescriptif(N, Descriptif); });
      Si(AvecParDefaut, [&](IE& S) { S.ModifierAcquiseParDefaut(N, ParDefaut); });
      // Creation is left out because CreerEvaluation has dealt with ServiceLVE. Here 0 is passed
      // on too, which lets a modification remove the reference.
      if (Etat == XmlEtatNoeud_Modification && P.GenreUtilisateur != HttpRessource_Enseignant) {
        const Cardinal ServiceLVE = NumeroVerifie(*FXmlDonnee->FService, X, u"ServiceLVE");
        Si(true, [&](IE& S) { S.ModifierServiceLVE(N, ServiceLVE); });
      }
      break;
    case XmlEtatNoeud_Suppression: Si(true, [&](IE& S) { S.Supprimer(N); }); break;
    default: break;
  }
  TraiterCompetences(X, N);
  // A deletion skips the results, since there is no longer an evaluation for them to belong to.
  if (Etat != XmlEtatNoeud_Suppression) TraiterResultats(X, N);
}

void TSaisieHttpEvaluation::TraiterCompetences(const TNoeudXml& X, Cardinal N) const {
  const auto& Liens = *FBaseXi->Table<TXiRelationEvaluationSousItem>();
  using IL = IServiceRelationEvaluationSousItem;
  for (const TNoeudXml& C : ElementsVerifies(X, u"Competence")) {
    Cardinal Genre = 0;
    FXmlDonnee->FUtilitaire->GetGenre(Genre, C, u"");
    TypeXmlEtatNoeud Etat = XmlEtatNoeud_Aucun;
    FXmlDonnee->FCompetence->GetEtat(Etat, C, u"");
    const bool EstItem = Genre == HttpRessource_Competence;
    // A node of another kind is passed over without an error, before its number is read.
    if (!EstItem && Genre != HttpRessource_SousItem) continue;
    const Cardinal Numero = NumeroVerifie(EstItem ? *FXmlDonnee->FCompetence : *FXmlDonnee->FSousItem, C, u"", true);
    // Only creation and deletion act on the link; a node in another state changes nothing. The new
    // link's number is not kept, because TraiterResultats looks links up itself.
    if (Etat == XmlEtatNoeud_Creation) {
      AppelGarde(&GetServiceRelationEvaluationSousItem, [&](IL& S) {
        Cardinal Cree = 0;
        if (EstItem)
          S.CreerAvecCompetence(tGE_Evaluation, N, Numero, Cree);
        else
          S.CreerAvecSousItem(tGE_Evaluation, N, Numero, Cree);
      });
    } else if (Etat == XmlEtatNoeud_Suppression) {
      const Cardinal Lien = EstItem ? Liens.GetNumeroRelationCompetence(tGE_Evaluation, N, Numero)
                                    : Liens.GetNumeroRelationSousItem(tGE_Evaluation, N, Numero);
      // 0 means the item was not linked, so there is nothing to delete.
      if (Lien != 0) AppelGarde(&GetServiceRelationEvaluationSousItem, [&](IL& S) { S.Supprimer(Lien); });
    }
  }
}

void TSaisieHttpEvaluation::TraiterResultats(const TNoeudXml& X, Cardinal N) const {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  const auto& Liens = *FBaseXi->Table<TXiRelationEvaluationSousItem>();
  for (const TNoeudXml& E : ElementsVerifies(X, u"Eleve")) {
    const Cardinal Eleve = NumeroVerifie(*FXmlDonnee->FEleve, E, u"", true);
    for (const TNoeudXml& C : ElementsVerifies(E, u"Competence")) {
      Cardinal Genre = 0;
      U.GetGenre(Genre, C, u"");
      const bool EstItem = Genre == HttpRessource_Competence;
      if (!EstItem && Genre != HttpRessource_SousItem) continue;
      const Cardinal Numero = NumeroVerifie(EstItem ? *FXmlDonnee->FCompetence : *FXmlDonnee->FSousItem, C, u"", true);
      TDateTime Jour = 0;
      // Date() carries no time of day, so a result without a date is set to the start of today.
      if (!U.GetDateTime(Jour, C, u"Date", true)) Jour = Date();
      String Observation;
      const bool AvecObservation = U.GetString(Observation, C, u"Observation");
      // The level is optional: when it reads as 0, the pupil's existing result is deleted, or
      // nothing happens if he has none.
      const Cardinal Niveau = NumeroVerifie(*FXmlDonnee->FNiveauDAcquisition, C, u"NiveauDAcquisition");
      // Results are stored against the link, not against the evaluation. If item 7 of evaluation
      // 40 is link 310, a level for pupil 52 is sought under the pair (310, 52) and created there
      // when the pair has no row.
      const Cardinal Lien = EstItem ? Liens.GetNumeroRelationCompetence(tGE_Evaluation, N, Numero)
                                    : Liens.GetNumeroRelationSousItem(tGE_Evaluation, N, Numero);
      SaisirResultatEvaluationEleve(*FBaseXi, Lien, Eleve, Niveau, Jour, AvecObservation ? &Observation : nullptr);
    }
  }
}

}  // namespace qv
