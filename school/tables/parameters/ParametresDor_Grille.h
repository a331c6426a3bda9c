// The week grid of the school (places, sequences, worked days, half-board, breaks, free
// half-days) as a base parameter object, and the country-dependent defaults.
//
// Record layout of the half-board part (aligned, as the older stored forms of the grid take it):
//   TypeServiceDemiPension  three Cardinals; TypeRemplissage, 52 rows (1 to 52) of 7 Cardinal
//                           cells (0 to 6), row after row (364 cells); a Boolean
//   TypeParametresGrille    two Booleans; two Cardinals; four TypeServiceDemiPension (0 to 3)
#pragma once

#include "core/objets/Enregistrement.h"
#include "tables/ParametresBase.h"
#include "school/tables/parameters/ParametresDor_Grille.parametres.h"

namespace qv {

// Rows 1 to 52, cells 0 to 6 (a Pascal array[1..52] of array[0..6] of Cardinal).
enum class TypeSemaineGrille : Byte {};
QV_BORNES_ENUMERATION(TypeSemaineGrille, 1, 52)
enum class TypeJourGrille : Byte {};
QV_BORNES_ENUMERATION(TypeJourGrille, 0, 6)
using TypeLigneRemplissage = TTableauIndexe<TypeJourGrille, Cardinal>;
using TypeRemplissage = TTableauIndexe<TypeSemaineGrille, TypeLigneRemplissage>;

#define QV_CHAMPS_TypeServiceDemiPension(C) \
  C(Cardinal, Debut)                        \
  C(Cardinal, Fin)                          \
  C(Cardinal, Effectif)                     \
  C(TypeRemplissage, Remplissage)           \
  C(Boolean, Actif)
QV_ENREGISTREMENT(TypeServiceDemiPension)

using TypeServicesDemiPension = TTableau<TypeServiceDemiPension, 4>;

#define QV_CHAMPS_TypeParametresGrille(C)      \
  C(Boolean, DemiPensionActivation)            \
  C(Boolean, DemiPensionActivationRepartition) \
  C(Cardinal, DemiPensionDebut)                \
  C(Cardinal, DemiPensionFin)                  \
  C(TypeServicesDemiPension, ServicesDemiPension)
QV_ENREGISTREMENT(TypeParametresGrille)

// Raises ERangeError for a meal service outside 0 to 3.
void CopierGrille(const TypeParametresGrille& AParametres, Integer AIndice, TypeServiceDemiPension& ADestination);

using TypeJoursOuvres = std::array<Boolean, 7>;
enum TypeDemiJournee : Byte { Matin, ApresMidi };
QV_BORNES_ENUMERATION(TypeDemiJournee, Matin, ApresMidi)
// A break of the day: 1 in the morning, 2 in the afternoon.
using TypeInterClasseDemiJournee = Byte;
using TypeDemiJoursLibres = std::array<std::array<Boolean, 7>, 2>;
// Breaks 1 and 2 (index 0 and 1 here); place 255 means none.
struct TypeInterClasses {
  std::array<Boolean, 2> Actif{};
  std::array<Byte, 2> Place{255, 255};
  bool operator==(const TypeInterClasses&) const = default;
};
constexpr Byte cPlaceInterClasseAucune = 255;

enum TypeGenreOption : Byte {
  Esthetique, Regroupement, TrouProf, TrouClasse, DemiHeureStupide, JourneeLibre, VoeuRessource, VoeuCours,
  RegroupementMatiere, CoursImpair, TrouQuinzaine
};
using TypeOptions = std::array<Integer, 11>;

struct TypeOptionsSecondairesEtalementCours {
  Integer Regroupement = 0;
  Integer JourneeLibre = 0;
  Boolean EtatCoche = false;
};

struct TypeParametresSelonPays {
  Cardinal PlacesParSequenceDef = 0;
  Cardinal SequencesParJourDef = 0;
  Boolean RegrouperAutourDemiPensionDef = false;
  Boolean CompterTrousAutourDPProfDef = false;
  Boolean CompterTrousAutourDPClasseDef = false;
  Boolean EtalerCoursSurSemaineDef = false;
  TypeOptions OptionsCalculDef{};
  Integer TailleNumeroNationalEleve = 0;
  Double QuotiteProfesseurParDefautDef = 0;
  Integer NombreSemainesParDefaut = 0;
  TypeDemiJoursLibres JoursLibresDef{};
  Boolean VerrouillageActifDef = false;
  Integer NbSemainesT1 = 0;
  Integer NbSemainesT2 = 0;
  Integer NbSemainesS1 = 0;
  String IndicatifTelephoniqueDef;
  TypeOptionsSecondairesEtalementCours OptionsSecondairesEtalementCours;
};

// The process's country: 0 France (the value at start), 1 Italy, 2 Belgium, 3 Switzerland,
// 4 the Netherlands, 5 Germany, 6 England, 7 Morocco.
Byte GetPaysCourant() noexcept;
// For tests only: the program itself never changes the country.
void SetPaysCourantPourEssai(Byte APays) noexcept;
void CodePaysCourant(String& ACode);
void ParametresSelonPays(TypeParametresSelonPays& AParametres);

struct TypeValeursGrille {
  TypeJoursOuvres JoursOuvres{};
  Cardinal PremierJourSemaine = 0;
  Cardinal PlacesParSequence = 0;
  Cardinal SequencesParJour = 0;
  Double DureeSequence = 0;
};

class TParametresGrille : public TParametresBase {
  QV_PARAMETRES(TParametresGrille)

  // ValeursParDefautGrille then Initialiser.
  void InitialiserParDefaut();
  static void ValeursParDefautGrille(TypeValeursGrille& AValeurs);
  // Sets the whole object from AValeurs; records nothing.
  void Initialiser(const TypeValeursGrille& AValeurs);

  // The half-board record (the older stored layouts read and write it whole).
  const TypeParametresGrille& GetParametresGrille() const { return FParametresGrille; }
  void SetParametresGrille(const TypeParametresGrille& AValeur) { StockerSiDifferent(FParametresGrille, AValeur); }
  void CopierGrille(Integer AIndice, TypeServiceDemiPension& ADestination) const {
    qv::CopierGrille(FParametresGrille, AIndice, ADestination);
  }

  const TypeJoursOuvres& GetJoursConcernesDemiPension() const { return FJoursConcernesDemiPension; }
  const TypeInterClasses& GetInterClasses() const { return FInterClasses; }
  const TypeDemiJoursLibres& GetJoursLibres() const { return FJoursLibres; }

  Integer NombreJoursOuvres() const { return FNombreJoursOuvres; }
  Integer PlacesParJour() const { return FPlacesParJour; }
  Integer DernierePlaceJour() const { return FDernierePlaceJour; }
  Double DureePlace() const { return FDureePlace; }
  Integer DernierJourOuvre() const { return FDernierJourOuvre; }
  Integer PlacesParSemaine() const { return FPlacesParSemaine; }
  Integer DernierePlaceSemaine() const { return FDernierePlaceSemaine; }
  Integer MotsParSemaine() const { return FMotsParSemaine; }
  Integer NombreMotsSemaine() const { return FNombreMotsSemaine; }
  Integer MinutesParSequence() const { return FMinutesParSequence; }
  Integer MinutesParPlace() const { return FMinutesParPlace; }
  Integer PlacesParSemaineComplete() const { return FPlacesParSemaineComplete; }

  // Out of range, ERangeError and nothing stored.
  void SetRemplissageServiceDemiPensionJour(Cardinal AService, Cardinal ASemaine, Cardinal AJour, Cardinal AValeur);
  // A whole service's filling: out of service stored at once, else cell by cell.
  void SetRemplissageServiceDemiPension(Cardinal AService, const TypeRemplissage& AValeur);
  void SetServiceDemiPensionActif(Cardinal AService, Boolean AValeur);
  void DesactiverServicesDemiPensionDepuis(Cardinal AService);
  void SetEffectifServiceDemiPension(Cardinal AService, Cardinal AValeur);
  void SetServiceDemiPensionDebutFin(Cardinal AService, Cardinal ADebut, Cardinal AFin);
  void SetDemiPensionDebutFin(Cardinal ADebut, Cardinal AFin);
  void SetDemiPensionActivations(Boolean AActivation, Boolean ARepartition);
  void SetJourConcerneDemiPension(Cardinal AJour, Boolean AValeur);
  void SetInterClasseActive(Cardinal AInterClasse, Boolean AValeur);
  void SetPlaceInterClasse(Cardinal AInterClasse, Integer APlace);
  void SetJourLibre(Cardinal ADemiJournee, Cardinal AJour, Boolean AValeur);

  // Calendar (no side effects). Days of the week: 1 = Sunday .. 7 = Saturday.
  Integer IndiceGrilleDeJourSemaine(Integer AJour) const;
  Integer JourSemaineDeIndiceGrille(Integer AIndice) const;
  Integer IndiceGrilleDeDate(TDateTime ADate) const;
  Integer IndiceGrilleDeJourDepuisLundi(Integer AJour) const;
  bool EstJourOuvre(TDateTime ADate) const;
  Integer NombreJoursOuvresAvant(Integer AIndice) const;
  Integer IndiceJourOuvreDeDate(TDateTime ADate) const;
  Integer IndiceGrilleDeJourOuvre(Integer ARang) const;
  TDateTime AjouterJoursOuvres(TDateTime ADate, Integer ANombre) const;
  TDateTime DebutSemaine(TDateTime ADate) const;
  TDateTime FinSemaine(TDateTime ADate) const;
  Integer NombreJoursOuvresEntre(TDateTime ADebut, TDateTime AFin) const;
  bool EstDemiJourneeLibre(Integer APlace) const;
  Double DureeDePlaces(Double ANombre) const { return FDureePlace * ANombre; }
  Integer NombrePlacesDansDuree(Double ADuree) const;
  Cardinal JoursConcernesDemiPensionEnEnsemble() const;

  // 1 = Sunday .. 7 = Saturday.
  static Integer JourDeSemaine(TDateTime ADate);

 private:
  void CalculerDimensions();
  void CalculerDemiPensionParDefaut();
  void ServiceVerifie(Cardinal AService) const;
  // One "MP" command AOperation described by AParametres, unless every field already holds its
  // value (fields and values paired in order).
  template <class... T>
  void ModifierChamps(Integer AOperation, std::initializer_list<TRef<ICustomParametre>> AParametres,
                      std::pair<T&, T>... AChamps) {
    if ((std::equal_to<T>{}(AChamps.first, AChamps.second) && ...)) return;
    const TParametresModification L(AParametres);
    ModifierGroupe(AOperation, L, static_cast<Integer>(L.size()), 1, [&] { ((AChamps.first = AChamps.second), ...); });
  }
  TypeServiceDemiPension& Service(Cardinal AService) {
    return FParametresGrille.ServicesDemiPension[AService];
  }

  // The grid's dimensions, derived from its values.
  Integer FNombreJoursOuvres = 0;
  Integer FPlacesParJour = 0;
  Integer FDernierePlaceJour = 0;
  Double FDureePlace = 0;
  Integer FDernierJourOuvre = 0;
  Integer FPlacesParSemaine = 0;
  Integer FDernierePlaceSemaine = 0;
  Integer FMotsParSemaine = 0;
  Integer FNombreMotsSemaine = 0;
  Integer FMinutesParSequence = 0;
  Integer FMinutesParPlace = 0;
  Integer FPlacesParSemaineComplete = 0;

  QV_PARAMETRES_DECLARES_TParametresGrille
};

}  // namespace qv
