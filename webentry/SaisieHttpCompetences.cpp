/*
 * Writes the levels entered for pupils on a pillar, its items and sub-items, and evaluation
 * results. TraiterSaisie fills one parameter block: pillar, service and stage hold for the whole
 * request, while the pupils and their own service are refilled for each Eleve element. It checks
 * the rights of the element's pupils, then TraiterPilier writes the pillar's values and
 * TraiterCompetence the child elements. Pillar, item and sub-item writes hang on the link
 * LienPilier finds, and a pupil without one is passed over.
 */
#include "webentry/SaisieHttpCompetences.h"

#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/assessment/I_ServiceRelationEleveCompetence.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/assessment/I_ServiceRelationEleveSousItem.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "webentry/SaisieHttpEvaluation.h"
#include "webentry/XmlDonnee.h"

namespace qv {

void TSaisieHttpCompetences::TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>&) {
  const TNoeudXml& Racine = AParametres.NoeudParametres;
  VerifierDroits(AParametres.GenreUtilisateur == HttpRessource_Enseignant ||
                 AParametres.GenreUtilisateur == HttpRessource_Personnel);
  TypeHttpParametresSaisiesCompetences P;
  P.NumeroUtilisateur = AParametres.NumeroUtilisateur;
  P.GenreUtilisateur = AParametres.GenreUtilisateur;
  P.NumeroPilier = NumeroVerifie(*FXmlDonnee->FPilierDeCompetence, Racine, u"Pilier");
  P.NumeroService = NumeroVerifie(*FXmlDonnee->FService, Racine, u"Service");
  P.NumeroPalier = NumeroVerifie(*FXmlDonnee->FPalier, Racine, u"Palier");

  for (const TNoeudXml& E : ElementsVerifies(Racine, u"Eleve")) {
    // P outlives the loop, so ListeEleves and NumeroServiceEleve must be overwritten at each turn;
    // otherwise an element would be written with the pupils or service of the one before.
    P.ListeEleves = ElevesDeLElement(E);
    P.NumeroServiceEleve = NumeroVerifie(*FXmlDonnee->FService, E, u"Service");
    P.NumeroCompetence = 0;
    const std::vector<TNoeudXml> Competences = ElementsVerifies(E, u"Competence");
    if (P.ListeEleves.empty()) continue;
    // Two loops rather than one: a failed check raises, so the rights for all the element's pupils
    // are settled before the first of them is written.
    for (Cardinal Eleve : P.ListeEleves) VerifierDroitsEleve(AParametres, P, Eleve);
    for (Cardinal Eleve : P.ListeEleves) TraiterPilier(E, P, Eleve);
    for (const TNoeudXml& C : Competences) TraiterCompetence(AParametres, P, C);
  }
}

// The element's own number wins; its Eleve children are read only when that number is 0. Numbers
// that are 0 or fail the presence test are dropped without error, and a pupil named twice stays
// twice. Children 12, 0 and 15, where 15 has left, give {12}.
TCardinalDynArray TSaisieHttpCompetences::ElevesDeLElement(const TNoeudXml& E) const {
  const TXiEleve& Eleves = *FBaseXi->Table<TXiEleve>();
  TCardinalDynArray L;
  const auto Garder = [&](Cardinal AEleve) {
    if (AEleve != 0 && Eleves.EstPresent(AEleve, 0)) L.push_back(AEleve);
  };
  if (const Cardinal Eleve = NumeroVerifie(*FXmlDonnee->FEleve, E, u""))
    Garder(Eleve);
  else
    for (const TNoeudXml& Enfant : ElementsVerifies(E, u"Eleve")) Garder(NumeroVerifie(*FXmlDonnee->FEleve, Enfant, u""));
  return L;
}

// The request's service goes before the element's: with 40 on the request and 52 on the pupil, 40
// is used, and 52 only when the request's is 0. Callers must test the result for 0 before using it
// as a link.
Cardinal TSaisieHttpCompetences::LienPilier(const TypeHttpParametresSaisiesCompetences& P, Cardinal AEleve) const {
  const TXiService& Services = *FBaseXi->Table<TXiService>();
  Cardinal Service = P.NumeroService != 0 ? P.NumeroService : P.NumeroServiceEleve;
  // The swap depends on the pupil's class, so two pupils of one element can end up with different
  // services; hence the lookup per pupil and not per element.
  if (Services.EstServiceSansClasse(Service)) {
    const auto* Eleves = FBaseXi->Requetes<TRequetesEleveVlt>();
    const Cardinal Classe = Eleves ? Eleves->GetClasseDeLEleve(AEleve) : 0;
    Service = Classe != 0 ? Services.GetServiceDeGroupeDeClasse(Service, Classe) : 0;
    if (Service == 0) return 0;
  }
  return FBaseXi->Table<TXiRelationElevePilierDeCompetence>()->GetNumeroRelation(AEleve, P.NumeroPilier, P.NumeroPalier,
                                                                                 Service);
}

// Staff are judged on the pupil, the others on the service, and these can only be teachers because
// TraiterSaisie has turned away other kinds. The service follows the same precedence as in
// LienPilier; keep the two in step.
void TSaisieHttpCompetences::VerifierDroitsEleve(const TypeParametresHttpSaisie& AParametres,
                                                 const TypeHttpParametresSaisiesCompetences& P, Cardinal AEleve) const {
  if (AParametres.GenreUtilisateur == HttpRessource_Personnel)
    VerifierPersonnelDeLEleve(AParametres, AEleve);
  else
    VerifierProfesseurDuService(AParametres, P.NumeroService != 0 ? P.NumeroService : P.NumeroServiceEleve);
}

// Both conditions are needed: a level that does not count as acquired stays open whatever its
// date. The comparison is strict, so with a first date of 1 September a level acquired on 31
// August is frozen and one of 1 September is not.
bool TSaisieHttpCompetences::EstFige(Cardinal ANiveau, TDateTime ADate) const {
  return FBaseXi->Table<TXiNiveauDAcquisition>()->EstNiveauAcquis(ANiveau) &&
         ADate < FBaseXi->Parametres<TParametresAnnee>()->GetPremiereDate();
}

void TSaisieHttpCompetences::TraiterPilier(const TNoeudXml& E, const TypeHttpParametresSaisiesCompetences& P,
                                           Cardinal AEleve) const {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  const Cardinal Niveau = NumeroVerifie(*FXmlDonnee->FNiveauDAcquisition, E, u"NiveauDAcquisition");
  String Observation;
  TDateTime Date = 0;
  Boolean Langue = false;
  U.GetString(Observation, E, u"Observation");
  U.GetDateTime(Date, E, u"Date", true);
  // The return value tells whether the flag was given, which false alone could not: an absent flag
  // leaves the diploma record as it is, while a false one clears its link.
  const bool AvecLangue = U.GetBoolean(Langue, E, u"LanguePourBrevet");

  const Cardinal Lien = LienPilier(P, AEleve);
  TypeRelationElevePilierDeCompetence R;
  // Only an existing link is changed; none is created here. R keeps the stored values, so an
  // unchanged observation or date costs no service call.
  if (Lien == 0 || !FBaseXi->Table<TXiRelationElevePilierDeCompetence>()->LireSiExiste(Lien, R)) return;
  using IS = IServiceRelationElevePilierDeCompetence;
  if (R.Observation != Observation)
    AppelGarde(&GetServiceRelationElevePilierDeCompetence, [&](IS& S) { S.ModifierObservation(Lien, Observation); });
  if (R.Date != Date) AppelGarde(&GetServiceRelationElevePilierDeCompetence, [&](IS& S) { S.ModifierDate(Lien, Date); });
  AppelGarde(&GetServiceRelationElevePilierDeCompetence, [&](IS& S) { S.ModifierNiveauDAcquisition(Lien, Niveau); });
  // The flag picks the value stored on the diploma record: for link 310, true stores 310 and false
  // stores 0.
  if (AvecLangue && FBaseXi->Table<TXiPilierDeCompetence>()->EstPilierLVEA2(R.NumeroPilierDeCompetence)) {
    const Cardinal Fiche = FBaseXi->Table<TXiInfosBrevetEleve>()->GetNumeroInfosBrevet(AEleve, P.NumeroPalier);
    AppelGarde(&GetServiceInfosBrevetEleve,
               [&](IServiceInfosBrevetEleve& S) { S.ModifierRelationElevePilier(Fiche, Langue ? Lien : 0); });
  }
}

void TSaisieHttpCompetences::TraiterCompetence(const TypeParametresHttpSaisie& AParametres,
                                               const TypeHttpParametresSaisiesCompetences& P,
                                               const TNoeudXml& C) const {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  Cardinal Genre = 0;
  U.GetGenre(Genre, C, u"");
  const Cardinal Niveau = NumeroVerifie(*FXmlDonnee->FNiveauDAcquisition, C, u"NiveauDAcquisition");
  TDateTime Date = 0;
  U.GetDateTime(Date, C, u"Date", true);
  const TypeGenreIndividu Auteur = GenreIndividuSaisieHttp(AParametres);

  switch (Genre) {
    case HttpRessource_Competence: {
      const Cardinal Item = NumeroVerifie(*FXmlDonnee->FCompetence, C, u"", true);
      const auto& Lignes = *FBaseXi->Table<TXiRelationEleveCompetence>();
      // Rows are sorted first and sent in bulk after the loop. The level is the same for the whole
      // element, so at most one list fills: level 0 with rows 7 and 9 gives Supprimees {7, 9} and
      // an empty Changees. Frozen rows enter neither.
      TCardinalDynArray Changees, Supprimees;
      for (Cardinal Eleve : P.ListeEleves) {
        const Cardinal Lien = LienPilier(P, Eleve);
        if (Lien == 0) continue;
        TypeRelationEleveCompetence R;
        const Cardinal Ligne = Lignes.GetNumeroRelation(Eleve, Item, Lien);
        if (Ligne == 0 || !Lignes.LireSiExiste(Ligne, R)) {
          if (Niveau != 0)
            AppelGarde(&GetServiceRelationEleveCompetence, [&](IServiceRelationEleveCompetence& S) {
              Cardinal Cree = 0;
              S.Creer(Eleve, Item, Lien, Date, Niveau, false, Auteur, P.NumeroUtilisateur, Cree);
            });
        } else if (!EstFige(R.NumeroNiveauDAcquisition, R.DateEvaluation)) {
          (Niveau != 0 ? Changees : Supprimees).push_back(Ligne);
        }
      }
      using IC = IServiceRelationEleveCompetence;
      AppelGardeTableau(&GetServiceRelationEleveCompetence, Changees, [&](IC& S, const TCardinalDynArray& A, auto O) {
        return S.ModifierNiveauDAcquisitionTableau(A, Niveau, O);
      });
      AppelGardeTableau(&GetServiceRelationEleveCompetence, Changees, [&](IC& S, const TCardinalDynArray& A, auto O) {
        return S.ModifierDateEvaluationTableau(A, Date, O);
      });
      AppelGardeTableau(&GetServiceRelationEleveCompetence, Supprimees,
                        [&](IC& S, const TCardinalDynArray& A, auto O) { return S.SupprimerTableau(A, O); });
      break;
    }
    case HttpRessource_SousItem: {
      const Cardinal SousItem = NumeroVerifie(*FXmlDonnee->FSousItem, C, u"", true);
      const auto& Lignes = *FBaseXi->Table<TXiRelationEleveSousItem>();
      using IS = IServiceRelationEleveSousItem;
      for (Cardinal Eleve : P.ListeEleves) {
        const Cardinal Lien = LienPilier(P, Eleve);
        if (Lien == 0) continue;
        TypeRelationEleveSousItem R;
        const Cardinal Ligne = Lignes.GetNumeroRelation(Eleve, SousItem, Lien);
        if (Ligne == 0 || !Lignes.LireSiExiste(Ligne, R)) {
          if (Niveau != 0)
            AppelGarde(&GetServiceRelationEleveSousItem, [&](IS& S) {
              Cardinal Cree = 0;
              S.Creer(Eleve, SousItem, Lien, Niveau, Date, Auteur, P.NumeroUtilisateur, Cree);
            });
        } else if (EstFige(R.NumeroNiveauDAcquisition, R.Date)) {
          continue;
        } else if (Niveau == 0) {
          AppelGarde(&GetServiceRelationEleveSousItem, [&](IS& S) { S.Supprimer(Ligne); });
        } else if (AppelGarde(&GetServiceRelationEleveSousItem, [&](IS& S) { S.ModifierNiveauDAcquisition(Ligne, Niveau); })) {
          // Reached only when the guarded level change returned true, so a row whose level was
          // refused keeps its old date too.
          AppelGarde(&GetServiceRelationEleveSousItem, [&](IS& S) { S.ModifierDate(Ligne, Date); });
        }
      }
      break;
    }
    case HttpRessource_Evaluation: {
      const Cardinal Evaluation = NumeroVerifie(*FXmlDonnee->FEvaluation, C, u"", true);
      // The checks made in TraiterSaisie cover the pupil or the service, not the evaluation, so
      // its ownership is tested here before anything is written.
      VerifierDroits(FBaseXi->Table<TXiEvaluation>()->EstEvaluationDeLIndividu(Evaluation, Auteur, P.NumeroUtilisateur));
      // The parent's kind decides which number is filled, the other staying 0: parent item 8 gives
      // Item 8 and SousItem 0.
      Cardinal Item = 0, SousItem = 0;
      TNoeudXml Pere;
      if (U.GetNoeud(Pere, C, u"CompetencePere")) {
        Cardinal GenrePere = 0;
        U.GetGenre(GenrePere, Pere, u"");
        if (GenrePere == HttpRessource_Competence) Item = NumeroVerifie(*FXmlDonnee->FCompetence, Pere, u"", true);
        if (GenrePere == HttpRessource_SousItem) SousItem = NumeroVerifie(*FXmlDonnee->FSousItem, Pere, u"", true);
      }
      const Cardinal Lien =
          FBaseXi->Table<TXiRelationEvaluationSousItem>()->GetNumeroRelation(tGE_Evaluation, Evaluation, SousItem, Item);
      // The link ties the evaluation to the item, not to a pupil, so one lookup serves the whole
      // list.
      for (Cardinal Eleve : P.ListeEleves) SaisirResultatEvaluationEleve(*FBaseXi, Lien, Eleve, Niveau, Date, nullptr);
      break;
    }
    default: break;
  }
}

}  // namespace qv
