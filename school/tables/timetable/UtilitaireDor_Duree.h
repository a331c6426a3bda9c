// Durations of the timetable: the program-wide text forms of a duration, conversions between a
// duration and a number of grid places, and the rounding of a duration to a whole number of time
// steps. A static class; its five formatters are made on first use and freed at finalisation.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Duree.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/serial/FormateurDuree.h"

namespace qv {

// Hours and hundredths with no useless digit: 1,5 for one hour and a half, 2 for two hours.
class TFormateurDureeEnHeuresEtCentiemesMinimise : public TFormateurDureeEnHeuresEtCentiemes {
 public:
  String DureeEnChaine(TypeDuree ADuree) const override;
};

enum TypeArrondiSelonPasHoraire : Byte {
  asph_Defaut,
  asph_Exces,
  asph_PlusProche,
  asph_ExcesSiInferieurPasHoraire
};
// A set of roundings, bit n for ordinal n.
using TypeArrondisSelonPasHoraire = Byte;
constexpr TypeArrondisSelonPasHoraire ArrondisSelonPasHoraire(std::initializer_list<TypeArrondiSelonPasHoraire> A) {
  TypeArrondisSelonPasHoraire R = 0;
  for (const TypeArrondiSelonPasHoraire E : A) R = static_cast<TypeArrondisSelonPasHoraire>(R | (1u << E));
  return R;
}

class TOutilDuree : public TClasseFinalisable {
 public:
  // 0: hours and minutes, 1: hours and hundredths.
  static Byte ModeAffichageDurees() { return FModeAffichageDurees; }
  // For tests only: the program never changes the display mode.
  static void SetModeAffichageDureesPourTest(Byte AMode) { FModeAffichageDurees = AMode; }

  static String DureeEnChaine(TypeDuree ADuree);
  static TRef<TErreurChaineEnDuree> TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree);
  static String DureeEnChaineHeuresEtMinutes(TypeDuree ADuree);
  static String DureeEnChaineHeuresEtMinutesEtSecondes(TypeDuree ADuree);
  static String DureeEnChaineHeuresEtCentiemes(TypeDuree ADuree);
  static String DureeEnChaineHeuresEtCentiemesMinimise(TypeDuree ADuree);
  static String DureeEnChaineDebug(TypeDuree ADuree);
  static TRef<TErreurChaineEnDuree> ChaineHeuresEtMinutesEnDuree(const String& AChaine, TypeDuree& ADuree);
  static TRef<TErreurChaineEnDuree> ChaineHeuresEtCentiemesEnDuree(const String& AChaine, TypeDuree& ADuree);

  static TypeDuree NombrePlacesEnDuree(Double ANbPlaces, TypeDuree ADureePlace) { return ADureePlace * ANbPlaces; }
  static String DureePlacesEnChaine(Double ANbPlaces, TypeDuree ADureePlace) {
    return DureeEnChaine(NombrePlacesEnDuree(ANbPlaces, ADureePlace));
  }
  // ANbPlaces places of 1 / APlacesParHeure hour.
  static TypeDuree NombrePlacesSHEnDuree(Double ANbPlaces, Cardinal APlacesParHeure);
  static String DureePlacesSHEnChaine(Double ANbPlaces, Cardinal APlacesParHeure) {
    return DureeEnChaine(NombrePlacesSHEnDuree(ANbPlaces, APlacesParHeure));
  }
  static String DureeMinutesEnChaine(Integer ANbMinutes) { return DureeEnChaine(NombrePlacesSHEnDuree(ANbMinutes, 60)); }
  static String DureeMinutesEnChaineHeuresEtMinutes(Integer ANbMinutes) {
    return DureeEnChaineHeuresEtMinutes(NombrePlacesSHEnDuree(ANbMinutes, 60));
  }
  // The whole places of ADureePlace in ADuree; 2147483647 when a place lasts nothing.
  static Integer DureeEnNombrePlaces(TypeDuree ADuree, TypeDuree ADureePlace);
  // The places of 1 / APlacesParHeure hour, rounded to the nearest, halves up.
  static Integer DureeEnNombrePlacesSH(TypeDuree ADuree, Cardinal APlacesParHeure);
  // The minutes of a text read in the display mode; 0 when it does not read.
  static Integer DureeChaineEnMinutes(const String& AChaine);
  // A whole number of steps: exact when the duration is one, otherwise the first of the rounding
  // set that applies (one step for a duration shorter than a step, down, up), else the nearest
  // count, halves to even. A step that lasts nothing gives 0.
  static Cardinal DureeArrondieEnNombrePlacesSelonPasHoraire(TypeDuree ADuree, TypeDuree ADureePasHoraire,
                                                             TypeArrondisSelonPasHoraire ATypesArrondi);
  static TypeDuree DureeArrondieSelonPasHoraire(TypeDuree ADuree, TypeDuree ADureePasHoraire,
                                                TypeArrondisSelonPasHoraire ATypesArrondi) {
    return NombrePlacesEnDuree(DureeArrondieEnNombrePlacesSelonPasHoraire(ADuree, ADureePasHoraire, ATypesArrondi),
                               ADureePasHoraire);
  }
  static Integer NombrePlacesArrondieSelonPasHoraire(Cardinal ANombrePlaceSrc, TypeDuree ADureePasHoraireSrc,
                                                     TypeDuree ADureePasHoraireDest,
                                                     TypeArrondisSelonPasHoraire ATypesArrondi) {
    return static_cast<Integer>(DureeArrondieEnNombrePlacesSelonPasHoraire(
        ADureePasHoraireSrc * static_cast<Double>(ANombrePlaceSrc), ADureePasHoraireDest, ATypesArrondi));
  }

  static const TCustomFormateurDuree& FormateurHeuresEtMinutes();
  static const TCustomFormateurDuree& FormateurHeuresEtMinutesEtSecondes();
  static const TCustomFormateurDuree& FormateurHeuresEtCentiemes();
  static const TCustomFormateurDuree& FormateurDebogage();
  static const TCustomFormateurDuree& FormateurHeuresEtCentiemesMinimise();

 private:
  static void Finaliser();
  static inline Byte FModeAffichageDurees = 0;
};

}  // namespace qv
