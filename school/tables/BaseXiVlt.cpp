#include "school/tables/BaseXiVlt.h"

#include <array>

#include "core/base/Verification.h"

namespace qv {

QV_DEFINIR_CLASSE(TBaseXiDor, TBaseXi)
QV_DEFINIR_CLASSE(TBaseXiVlt, TBaseXiDor)

namespace {

constexpr std::array<StringView, 22> CNomsBlocsParametresVlt = {
#define QV_PARAMETRES_VLT(N, C, B, ...) B,
#include "school/tables/ListeBaseXiVlt.inc"
};

}  // namespace

StringView TBaseXiDor::NomBlocParametres(Integer AIndice) noexcept {
  if (AIndice < 0 || AIndice >= static_cast<Integer>(CNomsBlocsParametresVlt.size())) return {};
  return CNomsBlocsParametresVlt[static_cast<std::size_t>(AIndice)];
}

void TBaseXiDor::CreerParametres() {
  TBaseXi::CreerParametres();
#define QV_PARAMETRES_VLT(N, C, B, ...) CreerParametresVlt<C __VA_OPT__(, ) __VA_ARGS__>();
#include "school/tables/ListeBaseXiVlt.inc"
}

void TBaseXiDor::CreerTables() {
#define QV_TABLE_VLT(N, C, ...) CreerTableVlt<C __VA_OPT__(, ) __VA_ARGS__>();
#include "school/tables/ListeBaseXiVlt.inc"
}

void TBaseXiDor::CreerRequetes() {
  TBaseXi::CreerRequetes();
#define QV_REQUETES_VLT(N, C, ...) CreerRequetesVlt<C __VA_OPT__(, ) __VA_ARGS__>();
#define QV_REQUETES_ELEVE_VLT(C, ...) FRequetesEleve = CreerRequetesEleve();
#define QV_REQUETES_GROUPE_VLT(C, ...) FRequetesGroupe = CreerRequetesGroupe();
#include "school/tables/RequetesBaseXiVlt.inc"
}

void TBaseXiDor::CreerRequetesVisu() {
  TBaseXi::CreerRequetesVisu();
#define QV_REQUETES_VISU_DOR(N, C, ...) CreerRequetesVlt<C __VA_OPT__(, ) __VA_ARGS__>();
#include "school/tables/RequetesBaseXiVlt.inc"
}

void TBaseXiVlt::CreerRequetesVisu() {
  TBaseXiDor::CreerRequetesVisu();
#define QV_REQUETES_VISU_VLT(N, C, ...) CreerRequetesVlt<C __VA_OPT__(, ) __VA_ARGS__>();
#include "school/tables/RequetesBaseXiVlt.inc"
}

TRequetesXi* TBaseXiVlt::CreerRequetesEleve() {
#define QV_REQUETES_ELEVE_VLT(C, ...) return CreerRequetesVlt<C __VA_OPT__(, ) __VA_ARGS__>();
#include "school/tables/RequetesBaseXiVlt.inc"
}

TRequetesXi* TBaseXiVlt::CreerRequetesGroupe() {
#define QV_REQUETES_GROUPE_VLT(C, ...) return CreerRequetesVlt<C __VA_OPT__(, ) __VA_ARGS__>();
#include "school/tables/RequetesBaseXiVlt.inc"
}

std::vector<const TClasse*> TBaseXiDor::ListeTablesAPurger() {
  return {&TXiCoordonnees::Classe(),           &TXiAuthentifiant::Classe(),  &TXiContraintesProfesseur::Classe(),
          &TXiContraintesClasse::Classe(),     &TXiContenuDeCours::Classe(), &TXiTravailAFaire::Classe()};
}

void TBaseXiDor::PurgerArticlesNonReferences() {
  TBaseXi::PurgerArticlesNonReferences();
  TXiClientServeur_* LDossiers = Table<TXiDossierMedical>();
  TXiClientServeur_* LEleves = Table<TXiEleve>();
  TXiClientServeur_* LLiens = Table<TXiRelationDossierInfoMedical>();
  for (Cardinal N : LDossiers->ListeNumeros()) {
    if (LDossiers->EstReferencePar(N, LEleves)) continue;
    const TypeListeCardinal LLiensDuDossier = LDossiers->ListeNumerosReferencantPar(N, LLiens);
    for (Integer I = 0; I < LLiensDuDossier.Count(); ++I) LLiens->Supprimer(LLiensDuDossier.GetElement(I));
    LDossiers->Supprimer(N);
  }
}

void TBaseXiDor::ApresVidage() {
  TBaseXi::ApresVidage();
  InitialiserParametresVlt<TParametresAbsenceEleve, TParametresGrille>();
  // The grid of a new base: Monday to Saturday, the country's places and sequences, one hour.
  TypeValeursGrille LValeursGrille;
  TParametresGrille::ValeursParDefautGrille(LValeursGrille);
  Parametres<TParametresGrille>()->Initialiser(LValeursGrille);
  InitialiserParametresVlt<TParametresAnnee, TParametresBrevet, TParametresCalculateur, TParametresConfiguration,
                           TParametresContact, TParametresDEP, TParametresExportNotanet, TParametresGEP,
                           TParametresIdentite, TParametresImpression, TParametresLibelle, TParametresMonoposte,
                           TParametresNotation, TParametresPrevisionnel, TParametresDastrel, TParametresPropriete,
                           TParametresRessources>();
  // The sites are sized for a day of the default grid once their parameters hold that size.
  InitialiserParametresVlt<TParametresSite, TParametresStatistiques, TParametresTachesAuto>();
  Parametres<TParametresSite>()->InitialiserSelonPlaces(LValeursGrille.PlacesParSequence * LValeursGrille.SequencesParJour);
}

void TBaseXiDor::DeclarerTablesParGenre() {
  TBaseXi::DeclarerTablesParGenre();
#define QV_GENRE_VLT(E, V, T) AssocGenre().DefinirTable(InfoType<E>(), E::V, Table<T>());
#include "school/tables/GenresBaseXiVlt.inc"
}

}  // namespace qv
