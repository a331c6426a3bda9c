#include "school/tables/timetable/Requetes_GAEV.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/core/Requetes_GroupeVlt.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/teaching/Requetes_Cours.h"
#include "school/tables/timetable/Requetes_CoursDeRessource.h"
#include "school/tables/timetable/Requetes_PartiesDeClasse.h"
#include "school/tables/timetable/Requetes_Ressource.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/teaching/TableDor_RelationPartiesDeClasse.h"

namespace qv {

// What the waves of one check share: the parts already examined, the parts drawn in for the next
// wave, and the flags raised.
struct TRequetesGAEV::TypeVagues {
  TypeEnsembleCardinal Examinees, Frontiere;
  bool PremiereVague = true;
  Word Drapeaux = 0;

  void Signaler(Word ADrapeau) { Drapeaux |= PremiereVague ? ADrapeau : DrapeauGAEVPartieEntrainee(ADrapeau); }
  void Entrainer(const TCardinalDynArray& AParties) { Frontiere.AjouterTableau(AParties); }
  // The part examined: nothing examined stays in the frontier.
  void Terminer(Cardinal APartie) {
    Examinees.Ajouter(APartie);
    Frontiere.RetirerEnsemble(Examinees);
  }
};

bool TRequetesGAEV::EstRessourceGAEV(TypeGenreRessource AGenre, Cardinal ANumero) const {
  switch (AGenre) {
    case Groupe: return FGroupes->EstGroupeGAEV(ANumero);
    case PartieDivision: return FParties->EstPartieGaev(ANumero);
    default: return false;
  }
}

bool TRequetesGAEV::ControlerPassageEnGAEV(const TypeEnsembleCardinal& APartitions, Word& ADrapeaux,
                                           TypeEnsembleCardinal& AConcernees) const {
  TypeVagues LEtat;
  const bool R = ControlerVagues(APartitions, &TRequetesGAEV::ControlerPartiePassageEnGAEV, LEtat, AConcernees);
  ADrapeaux = LEtat.Drapeaux;
  return R;
}

bool TRequetesGAEV::ControlerSortieDeGAEV(const TypeEnsembleCardinal& APartitions, Byte& ADrapeaux,
                                          TypeEnsembleCardinal& AConcernees) const {
  TypeVagues LEtat;
  ADrapeaux = 0;
  return ControlerVagues(APartitions, &TRequetesGAEV::ControlerPartieSortieDeGAEV, LEtat, AConcernees);
}

bool TRequetesGAEV::ControlerVagues(const TypeEnsembleCardinal& APartitions, TControlePartie AControle,
                                    TypeVagues& AEtat, TypeEnsembleCardinal& AConcernees) const {
  AConcernees.Initialiser();
  TypeEnsembleCardinal LParties;
  for (const Cardinal P : APartitions.GetTableau())
    if (P != 0) LParties.AjouterTableau(FParties->NumerosPartiesDePartition(P));
  // The asked parts are all examined, so that every reason is reported; a later wave stops at its
  // first refusal. Every examined part leaves the frontier, so the waves end.
  bool R = Vague(LParties, AControle, AEtat, AConcernees);
  if (!R) return false;
  AEtat.PremiereVague = false;
  while (R && AEtat.Frontiere.Count() > 0) {
    const TypeEnsembleCardinal LSuivantes = AEtat.Frontiere;
    R = Vague(LSuivantes, AControle, AEtat, AConcernees);
  }
  return R;
}

bool TRequetesGAEV::Vague(const TypeEnsembleCardinal& AParties, TControlePartie AControle, TypeVagues& AEtat,
                          TypeEnsembleCardinal& AConcernees) const {
  AEtat.Frontiere.Initialiser();
  bool R = true;
  for (const Cardinal A : AParties.GetTableau()) {
    if ((this->*AControle)(A, AEtat)) {
      const Cardinal LPartition = FParties->NumeroPartitionDePartie(A);
      if (LPartition != 0) AConcernees.Ajouter(LPartition);
    } else {
      R = false;
      if (!AEtat.PremiereVague) break;
    }
  }
  return R;
}

TCardinalDynArray TRequetesGAEV::CoursDePartie(Cardinal APartie) const {
  return FLiens->CoursDeRessourceFiltres(
      PartieDivision, APartie, TypeStatutsCours{EnseignementNormal, EnseignementRemplacement, EnseignementPermanence},
      DomaineAnneeComplete, TypeParentesCours{CoursPere}, false);
}

void TRequetesGAEV::EntrainerSoeurs(Cardinal APartie, TypeVagues& AEtat) const {
  if (FParties->NumeroPartitionDePartie(APartie) != 0) AEtat.Entrainer(FParties->PartiesSoeurs(APartie));
}

bool TRequetesGAEV::ControlerPartiePassageEnGAEV(Cardinal APartie, TypeVagues& AEtat) const {
  TypePartieDeClasse LPartie;
  if (!FParties->LireArticle(APartie, LPartie)) return true;
  bool R = true;
  // A part already Gaev raises nothing but still draws its sisters in.
  if (!FParties->EstPartieGaev(APartie)) {
    const auto Refuser = [&](Word ADrapeau) {
      AEtat.Signaler(ADrapeau);
      R = false;
    };
    const Cardinal LClasse = LPartie.NumeroClasse;
    if (LPartie.GenerationAutomatique == GAPDedoublement || LPartie.GenerationAutomatique == GAPUnTiersDeuxTiers ||
        LPartie.GenerationAutomatique == GAPFillesGarcons)
      Refuser(GAEV_PartieGeneree);

    for (const Cardinal G : FComposantes->NumerosGroupesDeComposante(PartieDivision, APartie)) {
      if (!FComposantes->NumerosClassesDeGroupe(G).empty()) Refuser(GAEV_GroupeAvecClasse);
      const TCardinalDynArray LComposantes = FComposantes->NumerosPartiesDeGroupe(G);
      for (const Cardinal Q : LComposantes)
        if (Q != APartie && FParties->NumeroClasseDePartie(Q) == LClasse) {
          Refuser(GAEV_GroupeAvecAutrePartie);
          break;
        }
      if (!R) break;
      AEtat.Entrainer(LComposantes);
    }

    for (const Cardinal C : CoursDePartie(APartie))
      if (!ControlerCoursPassageEnGAEV(C, AEtat)) R = false;

    const TypeEnsembleCardinal LEleves = FEleves->ElevesDeRessourceSurAnneeScolaire(PartieDivision, APartie);
    if (LEleves.Count() > 0)
      for (const Cardinal Q : FParties->PartiesSoeurs(APartie))
        if (!AEtat.Examinees.Contient(Q) &&
            FEleves->ElevesDeRessourceSurAnneeScolaire(PartieDivision, Q).ContientUnDe(LEleves)) {
          Refuser(GAEV_ElevesPartages);
          break;
        }

    for (const Cardinal Q : FParties->NumerosPartiesDeClasseHorsPartition(LClasse, LPartie.NumeroPartition)) {
      if (Q == APartie || FLiensParties->ExisteRelationParties(APartie, Q) ||
          FLiensParties->ExisteRelationParties(Q, APartie))
        continue;
      TCardinalDynArray LCours;
      bool LAvecGroupes = false, LMemePartition = false;
      if (FRequetesParties->PartiesIncompatiblesAvecGroupes(APartie, Q, false, LCours, LAvecGroupes, LMemePartition)) {
        Refuser(GAEV_PartieIncompatible);
        break;
      }
    }
  }
  EntrainerSoeurs(APartie, AEtat);
  AEtat.Terminer(APartie);
  return R;
}

bool TRequetesGAEV::ControlerCoursPassageEnGAEV(Cardinal ACours, TypeVagues& AEtat) const {
  TypeCours LCours;
  if (!FCours->LireArticle(ACours, LCours)) return true;
  if (LCours.Parente == CoursPere) return false;
  if (!FLiens->RessourcesDeCoursSurDomaine(ACours, qv::Classe, DomaineAnneeComplete).empty()) {
    AEtat.Signaler(GAEV_CoursAvecClasse);
    return false;
  }
  const TCardinalDynArray LParties = FLiens->RessourcesDeCoursSurDomaine(ACours, PartieDivision, DomaineAnneeComplete);
  for (const Cardinal P1 : LParties) {
    // The parts beside P1 in the weeks it is there, those its groups bring included.
    TypeEnsemblesCardinalParGenre LPresentes;
    FCoursDeRessource->RessourcesDuCoursPourRessource(ACours, PartieDivision, P1, PartieDivision, {},
                                                      DomaineAnneeComplete, true, false, LPresentes);
    const Cardinal LClasse = FParties->NumeroClasseDePartie(P1);
    for (const Cardinal Q : LPresentes[PartieDivision].GetTableau())
      if (Q != P1 && FParties->NumeroClasseDePartie(Q) == LClasse) {
        AEtat.Signaler(GAEV_CoursAvecAutrePartie);
        return false;
      }
  }
  AEtat.Entrainer(LParties);
  return true;
}

bool TRequetesGAEV::ControlerPartieSortieDeGAEV(Cardinal APartie, TypeVagues& AEtat) const {
  bool R = true;
  if (FParties->EstPartieGaev(APartie)) {
    const Cardinal LClasse = FParties->NumeroClasseDePartie(APartie);
    for (const Cardinal E : FEleves->ElevesDeRessourceSurAnneeScolaire(PartieDivision, APartie).GetTableau())
      if (FEleves->DomaineDEleveDansRessourceSurAnneeScolaire(E, PartieDivision, APartie) !=
          FEleves->DomaineDEleveDansRessourceSurAnneeScolaire(E, qv::Classe, LClasse)) {
        R = false;
        break;
      }
    if (R) {
      for (const Cardinal G : FComposantes->NumerosGroupesDeComposante(PartieDivision, APartie))
        AEtat.Entrainer(FComposantes->NumerosPartiesDeGroupe(G));
      TypeCours LCours;
      for (const Cardinal C : CoursDePartie(APartie)) {
        AEtat.Entrainer(FLiens->RessourcesDeCoursSurDomaine(C, PartieDivision, DomaineAnneeComplete));
        if (FCours->LireArticle(C, LCours) && LCours.Parente == CoursFils && LCours.NumeroCoursPere != 0)
          AEtat.Entrainer(
              FLiens->RessourcesDeCoursSurDomaine(LCours.NumeroCoursPere, PartieDivision, DomaineAnneeComplete));
      }
      EntrainerSoeurs(APartie, AEtat);
    }
  }
  AEtat.Terminer(APartie);
  return R;
}

template <>
TRequetesGAEV* TBaseXiDor::CreerRequetesReellesVlt<TRequetesGAEV>() {
  return EnregistrerRequetes(std::make_unique<TRequetesGAEV>(
      Table<TXiCours>(), Table<TXiPartieDeClasse>(), Table<TXiRelationCoursRessource>(),
      Table<TXiRelationGroupeComposante>(), Table<TXiRelationPartiesDeClasse>(), Requetes<TRequetesCours>(),
      Requetes<TRequetesCoursDeRessource>(), Requetes<TRequetesEleveVlt>(), Requetes<TRequetesGroupeVlt>(),
      Requetes<TRequetesPartiesDeClasse>(), Requetes<TRequetesRessource>()));
}

}  // namespace qv
