// The blocks that only this product's older bases hold (C = Canary); nothing of them is ever
// written.
//
// "KRT", the timetabling settings of bases from 11 to below 20 (no parameter object of its own:
// it sets the grid, the year's week sets and the automatic tasks' timetable import):
//   name | below 12: Boolean grid imposed by the timetabling product, Cardinal first day of the
//   week, C, Cardinal (dropped), Cardinal places per sequence, Cardinal sequences per day,
//   4 x Cardinal (dropped), Cardinal v (half-board start and end both v, and the absence
//   half-day place), C | 52 x (C, Boolean week flag, C) | below 12: Boolean full hours in the
//   afternoon | C, timetable import (Cardinal frequency (a byte), DateTime hour, Cardinal
//   interval, String folder, 7 x Double generation dates, Cardinal alerts, DateTime next
//   import, Cardinal source (a byte)), C | below 12: Cardinal sequence length in minutes
// A non-zero week flag puts its week in week set 1 of the year, a zero one in week set 2; both
// sets replace the year's. The import starts from the automatic tasks' current record.
//
// "IET", the establishment's identity of bases from 11 to below 12: name | 13 x String (CP,
// EMail, Fax, TelScolarite, TelSecretariat, Academie, Nom, NomInfos, AdresseHTTP, Numero,
// Departement, Ville, Adresse). From 12 the block holds nothing, not even its name.
//
// The identity read becomes an establishment, created through IServicesConversionNet (Nom, the
// national number from Numero, status 0, Academie; the address line, postcode and three phones
// set as its coordinates); its town and departement numbers are set once the whole base is read
// (TConvertisseurInfosEtablissement, "SuppressionInfosEtablissementVLTAvantDorvan"). A failed
// service call ends the parameters' reading.
#pragma once

#include <array>

#include "core/objets/ObjetInterfacable.h"
#include "school/stored/people/NetParametresBaseDor.h"
#include "store/NetXi.h"

namespace qv {

// The establishment's identity as older bases kept it.
struct TypeInfosEtablissement {
  String CP;
  String EMail;
  String Fax;
  String TelScolarite;
  String TelSecretariat;
  String Academie;
  String Nom;
  String NomInfos;
  String AdresseHTTP;
  String Numero;
  String Departement;
  String Ville;
  String Adresse;
  friend bool operator==(const TypeInfosEtablissement&, const TypeInfosEtablissement&) = default;
};

class TParametresAnnee;
class TParametresGrille;

// The timetabling group of "KRT" given to the grid: places per sequence, sequences per day, and
// v as half-board start and end and as the absence half-day place (no grid: nothing).
void DonnerGroupeGrilleKRT(TParametresGrille* AGrille, Cardinal APlaces, Cardinal ASequences, Cardinal ADemiPension);
// The week flags of weeks 1 to 52: a non-zero flag puts its week in week set 1 of the year, a
// zero one in week set 2; both sets replace the year's.
using TypeDrapeauxSemainesKRT = std::array<Boolean, 52>;
void DonnerSemainesKRT(TParametresAnnee* AAnnee, const TypeDrapeauxSemainesKRT& ADrapeaux);

inline constexpr const char16_t* CNomConvertisseurInfosEtablissement = u"SuppressionInfosEtablissementVLTAvantDorvan";

// After the read: the town of the old identity's town name (TConvertisseurVilleDepartement) and
// its departement, set in the created establishment's coordinates when either is found; nothing
// once done.
class TConvertisseurInfosEtablissement : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  QV_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
 public:
  // ADictionnaire: the one that holds it (its town converter is used when registered).
  TConvertisseurInfosEtablissement(TBaseXiDor* ABaseXiDor, TDictionnaireConvertisseurs* ADictionnaire)
      : TObjetInterfacable(true), FBaseXiDor(ABaseXiDor), FDictionnaire(ADictionnaire) {}
  void Definir(Cardinal ANumeroEtablissement, const String& AVille, const String& ADepartement) {
    FNumeroEtablissement = ANumeroEtablissement;
    FVille = AVille;
    FDepartement = ADepartement;
    FFait = false;
  }
  Cardinal GetNumeroEtablissement() const noexcept { return FNumeroEtablissement; }
  bool GetFait() const noexcept { return FFait; }
  void SetFait(bool AFait) { FFait = AFait; }
  void TraiterPostLecture() override;

 private:
  TBaseXiDor* FBaseXiDor;
  TDictionnaireConvertisseurs* FDictionnaire;
  Cardinal FNumeroEtablissement = 0;
  bool FFait = false;
  String FVille;
  String FDepartement;
};

// Creates the establishment of an older identity and its coordinates, and registers (or updates)
// the base's post-read converter; the establishment's number.
Cardinal ConvertirInfosEtablissement(TNetParametresBaseDorvan& ABloc, const TypeInfosEtablissement& AInfos);

class TNetParametresKRTAvantDorvan : public TNetParametresBaseDorvan {
 public:
  TNetParametresKRTAvantDorvan(TNetBase* ANetBase, const String& ANom) : TNetParametresBaseDorvan(ANetBase, nullptr, ANom) {}
  void Lire(IFormatter* AFormatter) override;
  // Never written: raises EExceptionEcritureFichier.
  void Ecrire(IFormatter* AFormatter) override;
};

class TNetParametresInfosEtablissementVLTAvantDorvan : public TNetParametresBaseDorvan {
 public:
  TNetParametresInfosEtablissementVLTAvantDorvan(TNetBase* ANetBase, const String& ANom)
      : TNetParametresBaseDorvan(ANetBase, nullptr, ANom) {}
  void Lire(IFormatter* AFormatter) override;
  // Never written: raises EExceptionEcritureFichier.
  void Ecrire(IFormatter* AFormatter) override;
  // The identity read (empty from 12).
  const TypeInfosEtablissement& GetInfos() const noexcept { return FInfos; }

 private:
  TypeInfosEtablissement FInfos;
};

// The block of an older base's order that no parameter object stores ("KRT", "IET"), made for
// its reading; nil for another name.
std::unique_ptr<TNetParametresBaseDorvan> CreerBlocAncienDor(TNetBase* ANetBase, const String& ANom);

}  // namespace qv
