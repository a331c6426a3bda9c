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
#pragma once

#include "school/stored/people/NetParametresBaseDor.h"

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
