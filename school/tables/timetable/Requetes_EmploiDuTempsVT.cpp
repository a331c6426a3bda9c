#include "school/tables/timetable/Requetes_EmploiDuTempsVT.h"

#include <algorithm>

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/timetable/Requetes_CoursDeRessource.h"
#include "school/tables/timetable/Requetes_Substituts.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

namespace qv {
namespace {

TypeDomaine DomaineSemaine(Integer ASemaine) {
  TypeDomaine D;
  D.Inclure(ASemaine);
  return D;
}

// The same resources in every genre but rooms.
bool MemesRessourcesHorsSalles(const TypeEnsemblesCardinalParGenre& A, const TypeEnsemblesCardinalParGenre& B) {
  for (TypeGenreRessource G : {Professeur, Groupe, Classe, PartieDivision})
    if (A[G].GetTableau() != B[G].GetTableau()) return false;
  return true;
}

}  // namespace

TDateTime TRequetesEmploiDuTempsVT::ProchainCours(Cardinal AProfesseur, Integer ASemaine, Integer& ASemaineTrouvee,
                                                  Cardinal& ACoursTrouve, bool AGarderIndisponibles, bool AToutesDates,
                                                  Cardinal ACoursReference) const {
  ASemaineTrouvee = 0;
  ACoursTrouve = 0;
  const Integer LDerniere = FAnnee->GetDomaineAnnee().DerniereSemaine();
  if (ASemaine > LDerniere || ASemaine < 1) return 0;
  const TypeDomaine LSemaine = DomaineSemaine(ASemaine);
  const Integer LPlaceReference =
      FPlaces->PlaceAnnuelleDePlaceEtSemaine(static_cast<Integer>(FCours->PlaceReelleDeCours(ACoursReference)), ASemaine);
  const TDateTime LDateReference = FPlaces->DateDePlace(LPlaceReference);
  const TypeEnsemblesCardinalParGenre LRessources = FLiens->RessourcesParGenreDeCoursSurDomaine(ACoursReference, LSemaine);
  const Cardinal LMatiere = FCoursDeRessource->MatiereDeRessourceDansCours(ACoursReference, Professeur, AProfesseur, LSemaine);

  TypeDomaine LSemaines;
  for (Integer W = ASemaine; W <= LDerniere; ++W) LSemaines.Inclure(W);
  const TCardinalDynArray LCandidats = FLiens->CoursDeRessourceFiltres(
      Professeur, AProfesseur, {EnseignementNormal, EnseignementRemplacement, EnseignementPermanence}, LSemaines,
      {CoursPere}, false);
  Integer LPlaceTrouvee = 0;
  TypeCours C;
  for (Cardinal LCours : LCandidats) {
    if (!FCours->LireArticle(LCours, C)) continue;
    const Integer LPlaceCours = static_cast<Integer>(FCours->PlaceReelleDeCours(LCours));
    const TypeDomaine LDomaine = C.DomaineCours * LSemaines;
    for (Integer W = ASemaine; W <= LDerniere; ++W) {
      if (!LDomaine.Contient(W)) continue;
      const TypeDomaine LW = DomaineSemaine(W);
      if (!AGarderIndisponibles && FSubstituts->EstCoursIndisponibleSurDomaine(LCours, LW, ToutesCauses)) continue;
      if (FCoursDeRessource->MatiereDeRessourceDansCours(LCours, Professeur, AProfesseur, LW) != LMatiere) continue;
      const Integer V = FPlaces->PlaceAnnuelleDePlaceEtSemaine(LPlaceCours, W);
      if (!FPlaces->EstPlaceTravaillee(V)) continue;
      if (!AToutesDates && !(FPlaces->DateDePlace(V) > LDateReference)) continue;
      if (V <= LPlaceReference || (ACoursTrouve != 0 && V >= LPlaceTrouvee)) continue;
      // The first week worth trying decides for the whole course.
      if (MemesRessourcesHorsSalles(FLiens->RessourcesParGenreDeCoursSurDomaine(LCours, LW), LRessources)) {
        ACoursTrouve = LCours;
        ASemaineTrouvee = W;
        LPlaceTrouvee = V;
      }
      break;
    }
  }
  return ACoursTrouve ? FPlaces->DateDePlace(LPlaceTrouvee) : 0;
}

TDateTime TRequetesEmploiDuTempsVT::DateProchainCours(Cardinal AProfesseur, Integer ASemaine, bool AGarderIndisponibles,
                                                      bool AToutesDates, Cardinal ACoursReference) const {
  Integer LSemaine = 0;
  Cardinal LCours = 0;
  return ProchainCours(AProfesseur, ASemaine, LSemaine, LCours, AGarderIndisponibles, AToutesDates, ACoursReference);
}

TDateTime TRequetesEmploiDuTempsVT::DateCoursSuivant(Cardinal AProfesseur, Integer ASemaine, Cardinal ACours) const {
  TypeCours C;
  if (AProfesseur == 0 || ASemaine < 1 || !FCours->LireArticle(ACours, C)) return 0;
  const Integer LDerniere = FAnnee->GetDomaineAnnee().DerniereSemaine();
  const Integer LPlace = static_cast<Integer>(FCours->PlaceReelleDeCours(ACours));
  for (Integer W = ASemaine; W <= LDerniere; ++W) {
    if (!C.DomaineCours.Contient(W)) continue;
    const TCardinalDynArray LProfesseurs = FLiens->RessourcesDeCoursSurDomaine(ACours, Professeur, DomaineSemaine(W));
    if (std::find(LProfesseurs.begin(), LProfesseurs.end(), AProfesseur) == LProfesseurs.end()) continue;
    const Integer V = FPlaces->PlaceAnnuelleDePlaceEtSemaine(LPlace, W);
    if (FPlaces->EstPlaceTravaillee(V)) return FPlaces->DateDePlace(V);
  }
  return 0;
}

template <>
TRequetesEmploiDuTempsVT* TBaseXiDor::CreerRequetesReellesVlt<TRequetesEmploiDuTempsVT>() {
  return EnregistrerRequetes(std::make_unique<TRequetesEmploiDuTempsVT>(
      Table<TXiCours>(), Requetes<TRequetesSubstituts>(), Requetes<TRequetesPlaces>(),
      Requetes<TRequetesCoursDeRessource>(), Parametres<TParametresAnnee>(), Table<TXiGroupe>(),
      Table<TXiRelationCoursRessource>()));
}

}  // namespace qv
