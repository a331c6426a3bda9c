// The settings of the timetable calculator of the school base (block "CALC"), and the sorted
// date sets by half-day that the absence statistics keep (TArrayDemiJourOfTDateTime). The
// calculator's settings are declared in ParametresDor_Calculateur.parametres.
#pragma once

#include <array>
#include <vector>

#include "core/base/Classe.h"
#include "core/objets/InfoType.h"
#include "school/tables/parameters/Type_JoursSemaine.h"
#include "core/serial/ObjetSerialisable.h"
#include "school/tables/parameters/AideParametresVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/Type_Diagnostic.h"
#include "school/tables/parameters/ParametresDor_Calculateur.parametres.h"

namespace qv {

QV_ENUMERATION(TypeOptionCalculQuinzaines, oqRepartirQuinzaineMemeMatiere, oqMaxHoraireMatiereStrictChaqueQuinzaine,
               oqMaxHoraireProfStrictChaqueQuinzaine, oqMaxHoraireClasseStrictChaqueQuinzaine)
using TypeOptionsCalculQuinzaines = TEnsemble<TypeOptionCalculQuinzaines>;
using TMethodesOptionsCalculQuinzaines = TMethodesEnsemble<TypeOptionCalculQuinzaines>;

QV_ENUMERATION(TypeGenreRegroupementRencontre, rrProfs, rrResponsables)
using TypeRegroupementRencontre = TEnsemble<TypeGenreRegroupementRencontre>;
using TMethodesRegroupementRencontre = TMethodesEnsemble<TypeGenreRegroupementRencontre>;

// The diagnostics not to apply as an Int64 of five bits, bit n standing for the n-th of the
// five the settings may switch off (the soft unavailabilities of classes, teachers, rooms and
// courses, then the break); every other diagnostic and bit is dropped.
struct TMethodesDiagnosticsANePasAppliquer {
  static constexpr Int64 cMasque = 0x1F;
  static constexpr TypeDiagnostic cDiagnosticsDesBits[] = {DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf,
                                                           DiagIndisponibiliteSoupleSalle, DiagIndisponibiliteSoupleCours,
                                                           DiagRecreation};
  static Int64 EnsembleEnInt64(const TypeDiagnostics& AEnsemble) {
    Int64 L = 0;
    for (size_t I = 0; I < std::size(cDiagnosticsDesBits); ++I)
      if (AEnsemble.Contient(cDiagnosticsDesBits[I])) L |= Int64(1) << I;
    return L;
  }
  static TypeDiagnostics Int64EnEnsemble(Int64 AValeur) {
    TypeDiagnostics L;
    for (size_t I = 0; I < std::size(cDiagnosticsDesBits); ++I)
      if ((AValeur >> I) & 1) L.Inclure(cDiagnosticsDesBits[I]);
    return L;
  }
  static Boolean CheckValue(Int64 AValeur) { return (AValeur & ~cMasque) == 0; }
};

struct TypeOptionMultiCalcul {
  Integer Debut = 0, Fin = 0, Pas = 0;
  bool operator==(const TypeOptionMultiCalcul&) const = default;
};
constexpr Integer cNombreOptionsMultiCalcul = 10;
using TypeOptionsMultiCalcul = std::array<TypeOptionMultiCalcul, cNombreOptionsMultiCalcul>;

struct TypeInfosPoids {
  Cardinal LimiteMax = 0, LimiteMatin = 0, LimiteJournee = 0, LimiteApMidi = 0;
  bool operator==(const TypeInfosPoids&) const = default;
};

QV_ENUMERATION(TypeGenreAssouplissement, aspMaxHoraireProf, aspMaxHoraireClasse, aspPlageLibreGarantie,
               aspDemiJourneesTravailleesProf, aspDemiJourneesTravailleesClasse, aspSuccessionMatiere,
               aspMatieresIncompatiblesJournees, aspMaxHoraireMatiereAB, aspPoidsPedagogiqueJournee,
               aspJoursEcourtesGarantisProf, aspJoursEcourtesGarantisClasse)
struct TypeAssouplissement {
  Boolean Actif = false;
  Byte NbViolations = 0;
  ShortInt Seuil1 = 0, Seuil2 = 0;
  bool operator==(const TypeAssouplissement&) const = default;
};
using TypeAssouplissements = std::array<TypeAssouplissement, 11>;

QV_ENUMERATION(TypeTypeOptim, ttoProfs, ttoClasses)
QV_ENUMERATION(TypeChoixOptim, tcoDJLibres, tcoTrous, tcoIsoles, tcoAucun)
using TypeListePrioOptim = std::array<TypeChoixOptim, 3>;
using TypePrioritesOptimisation = std::array<TypeListePrioOptim, 2>;

class TParametresCalculateur : public TParametresBase {
  QV_PARAMETRES(TParametresCalculateur)

  explicit TParametresCalculateur(TParametresGrille* AGrille) : FGrille(AGrille) {}

  const TypeOptions& GetOptionsCalcul() const { return FOptionsCalcul; }
  const TypeOptionsMultiCalcul& GetOptionsMultiCalcul() const { return FOptionsMultiCalcul; }
  const TypeAssouplissements& GetAssouplissements() const { return FAssouplissements; }
  const TypePrioritesOptimisation& GetPrioritesOptimisation() const { return FPrioritesOptimisation; }

  // Out of range, ERangeError and nothing stored.
  void SetOptionCalcul(Cardinal ACritere, Integer AValeur);
  // SetOptionCalcul of each criterion in order.
  void SetOptionsCalcul(const TypeOptions& AValeurs);
  void SetOptionMultiCalcul(Integer ACritere, Integer ADebut, Integer AFin, Integer APas);
  void SetAssouplissement(Cardinal AGenre, const TypeAssouplissement& AValeur);
  void SetPrioritesOptimisation(Cardinal AType, const TypeListePrioOptim& AValeur);
  // The grouping and free-day criteria of the country's spreading options for that flag.
  void SetEtalerCoursSurSemaineAuto(Boolean AValeur);

 private:
  TParametresGrille* FGrille;

  QV_PARAMETRES_DECLARES_TParametresCalculateur
};

// A set of dates in ascending order without duplicates.
class TypeEnsembleDateTime {
 public:
  void Initialiser() { FDates.clear(); }
  // False when the date is already there.
  Boolean Ajouter(TDateTime ADate);
  // False when the date is not there.
  Boolean Enlever(TDateTime ADate);
  Boolean Contient(TDateTime ADate) const;
  // True when the date is there (at APosition); else APosition is where it would go.
  Boolean Chercher(TDateTime ADate, Integer& APosition) const;
  // A negative position counts from the end; ERangeError outside the set.
  TDateTime Get(Integer APosition) const;
  TDateTime Extraire(Integer APosition);
  // The caller keeps the order (ERangeError outside 0..Nombre).
  void Inserer(Integer APosition, TDateTime ADate);
  void Supprimer(Integer APosition, Integer ANombre);
  Integer Nombre() const { return static_cast<Integer>(FDates.size()); }
  const std::vector<TDateTime>& Dates() const { return FDates; }
  bool operator==(const TypeEnsembleDateTime&) const = default;

 private:
  Integer PositionVerifiee(Integer APosition) const;
  std::vector<TDateTime> FDates;
};

// One date set per half-day (morning, afternoon). Serialised form: for the morning then the
// afternoon, a 32-bit count then each date as an 8-byte TDateTime, ascending; reading adds the
// dates one by one (sorted, duplicates dropped).
class TArrayDemiJourOfTDateTime : public TObjetSerialisable {
  QV_CLASSE(TArrayDemiJourOfTDateTime)
 public:
  explicit TArrayDemiJourOfTDateTime(bool ALiberationAutomatique = false) : TObjetSerialisable(ALiberationAutomatique) {}

  const TypeEnsembleDateTime& Ensemble(TypeDemiJournee ADemiJournee) const { return FEnsembles[ADemiJournee]; }
  // Ajouter or Enlever on the half-day's set; ERangeError for a half-day outside 0-1.
  Boolean Modifier(Cardinal ADemiJournee, Boolean AAjouter, TDateTime ADate);
  void Assigner(const TArrayDemiJourOfTDateTime& AAutre) { FEnsembles = AAutre.FEnsembles; }
  // Both sets emptied.
  void Vider() { FEnsembles = {}; }
  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  // A negative count, or a count beyond the data, raises the read error.
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  Boolean LireDepuis(IFormatter* AFormatter);
  Boolean EcrireDans(IFormatter* AFormatter);

 private:
  std::array<TypeEnsembleDateTime, 2> FEnsembles;
};

}  // namespace qv
