// What the stored layouts of the competence framework and of its results share while an older
// base is read: the old evaluation codes' acquisition levels, the pillars' converter
// "PiliersAvantVlt12", the competences' labels of the bases below 11 ("CompetenceAvantVlt11"),
// each student's first result on the pillar "LVE-A2" and the converter of the competence results
// below 12. Every one of them is an object of the converter dictionary of the base being read,
// freed with it: two bases converted one after the other share nothing.
//
//   TNouvelleClePilPal Cle;
//   if (auto* P = ConvertisseurAvantDorvan<TConvertisseurPilier>(D, CNomConvertisseurPilier)) P->GetNouvelleCle(Ancien, Cle);
#pragma once

#include <map>
#include <tuple>

#include "core/objets/ObjetInterfacable.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "store/NetXi.h"

namespace qv {

class TBaseXi;
class TNetXiDor;

inline constexpr const char16_t* CNomConvertisseurPilier = u"PiliersAvantVlt12";
inline constexpr const char16_t* CNomConvertisseurLibelleCompetence = u"CompetenceAvantVlt11";
inline constexpr const char16_t* CNomTranslateurRelationElevePilier = u"RelationElevePilierDeCompetenceAvantVlt12";
inline constexpr const char16_t* CNomConvertisseurEleveCompetence = u"RelationEleveCompetenceAvantVlt12";
inline constexpr const char16_t* CNomConvertisseurRelClassePilier = u"RelClassePilierAvant21";
inline constexpr const char16_t* CNomConvertisseurRelEleveSousItem = u"RelEleveSousItemAvant12";
inline constexpr const char16_t* CNomCorrespondanceEleveRelationLVE = u"CorrespondanceEleveRelationLVE";

// The old evaluation codes (class operations only): the built-in acquisition level a code names
// by its low seven bits (1 acquired, 2 not acquired, 3 absent, 4 not assessed, 5 beginning, 6
// under way, 7 nearly acquired; the high bit ignored, so 129 reads 1); 0 for any other code or
// when the base holds no such level. For an evaluation's or an item's (competence, element,
// sub-item) result the level is made to serve that validation through the conversion services
// when it does not, a refusal journalled; for a pillar's result (the competence variant) the level
// is taken as it is.
class TConvertisseurTypeEvaluationCompetenceAvantDorvan : public TClasseNonInstanciable {
 public:
  static Cardinal NumeroNiveauDAcquisitionDeTypeEvaluation(const TBaseXi* ABase, Cardinal AEvaluation);
  static Cardinal NumeroNiveauDAcquisitionDeTypeEvaluationPourEvaluation(TBaseXi* ABase, Cardinal AEvaluation);
  static Cardinal NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(TBaseXi* ABase, Cardinal AEvaluation);
  static Cardinal NumeroNiveauDAcquisitionDeTypeEvaluationPourCompetence(TBaseXi* ABase, Cardinal AEvaluation);

 private:
  // AUsage: bit 0 evaluations, bit 1 items.
  static Cardinal NumeroActifPour(TBaseXi* ABase, Cardinal AEvaluation, Byte AUsage);
};

// The built-in acquisition levels made before an older layout's codes are converted (not read
// only), and the built-in stages before the older class links are.
void InitialiserNiveauxDAcquisition(TBaseXi* ABase);
void InitialiserPaliers(TBaseXi* ABase);

// The author of a competence or sub-item result (genre byte AGenre, as stored): the
// administration (0) names nobody, without error; a staff member, teacher or past teacher (2 to
// 4) is a required reference into the table of its genre; any other genre gives 0 and the error
// "Individu inexistant" of the record (reading when ALire, else writing).
Cardinal ConvertirIndividuResultat(TNetXiDor& ATable, Byte AGenre, Cardinal AValeur, bool ALire, TRef<IErreur>& AErreur);
// The author's pair of a result's current layout read (a genre byte outside its type reads as the
// administration's) and written.
template <class TNet, class TXi>
void LireAuteurResultat(TNetXiDor& ATable, const TNet& ANet, TXi& AXi, TRef<IErreur>& AErreur) {
  const Byte Genre = static_cast<Byte>(ANet.GenreIndividu);
  AXi.GenreIndividu = Genre <= tGI_ProfesseurHistorique ? static_cast<TypeGenreIndividu>(Genre) : tGI_Administratif;
  AXi.NumeroIndividu = ConvertirIndividuResultat(ATable, Genre, ANet.IdentIndividu, true, AErreur);
}
template <class TXi, class TNet>
void EcrireAuteurResultat(TNetXiDor& ATable, const TXi& AXi, TNet& ANet, TRef<IErreur>& AErreur) {
  ANet.GenreIndividu = AXi.GenreIndividu;
  ANet.IdentIndividu = ConvertirIndividuResultat(ATable, static_cast<Byte>(AXi.GenreIndividu), AXi.NumeroIndividu, false, AErreur);
}

// The new key of an old pillar: the pillar that replaces it and the stage it now belongs to.
struct TNouvelleClePilPal {
  Cardinal IdentPilier = 0;
  Cardinal IdentPalier = 0;
};

// "PiliersAvantVlt12": old pillar ident -> new key, filled by the pillars' completion below 12.
class TConvertisseurPilier : public TObjetInterfacable {
 public:
  TConvertisseurPilier() : TObjetInterfacable(true) {}
  void AjouterNouvelleCle(Cardinal AAncien, Cardinal APilier, Cardinal APalier) { FCles[AAncien] = {APilier, APalier}; }
  // False (the key zero) for an unknown old ident.
  bool GetNouvelleCle(Cardinal AAncien, TNouvelleClePilPal& ACle) const;

 private:
  std::map<Cardinal, TNouvelleClePilPal> FCles;
};
// The converter of the table's base; nil when none.
TConvertisseurPilier* ConvertisseurPilierDe(const TNetXiDor& ATable);
// The new pillar and stage numbers of an old pillar ident, as required references (both 0, and
// their errors, when the old ident is unknown).
void TraduireAncienPilier(TNetXiDor& ATable, Cardinal AAncien, Cardinal& APilier, Cardinal& APalier,
                          TRef<IErreur>& AErreur);

// "CompetenceAvantVlt11": the official identifier of a competence label of the bases below 11
// (the 19 language ones "L1" to "L19", the 60 of the computing certificate "23" to "82"), the
// label matched exactly; an unknown label raises "ID INVALID " followed by the label.
class TConvertisseurLibelleCompetence : public TObjetInterfacable {
 public:
  TConvertisseurLibelleCompetence() : TObjetInterfacable(true) {}
  static String GetIdCompetence(const String& ALibelle);
};

// Each student's first result on the pillar "LVE-A2" of the base being read (below 11), which
// the competence results of that pillar take.
class TCorrespondanceEleveRelationLVE : public TObjetInterfacable {
 public:
  TCorrespondanceEleveRelationLVE() : TObjetInterfacable(true) {}
  void Ajouter(Cardinal AEleve, Cardinal ARelation) { FRelations[AEleve] = ARelation; }
  // 0 when the student is not there.
  Cardinal NumeroRelationLVEDeLEleve(Cardinal AEleve) const;

 private:
  std::map<Cardinal, Cardinal> FRelations;
};

// "RelationEleveCompetenceAvantVlt12": per (student, competence, pillar result) the period and
// level of the result that wins; after the read each result takes its level, and its date when
// it has none.
class TConvertisseurEleveCompetenceAvantVlt12 : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  QV_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
 public:
  explicit TConvertisseurEleveCompetenceAvantVlt12(TBaseXi* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  // A level 0 never replaces a kept one; a period 0 replaces any; a later period replaces an
  // earlier one (not 0).
  void MemoriserEvaluation(Cardinal AEleve, Cardinal ACompetence, Cardinal ANiveau, Cardinal APeriode,
                           Cardinal ARelation);
  // The kept level and the end date of its period (the official period's, the whole year for 0
  // or a missing period); false when the key is not there.
  bool LireEvaluation(Cardinal AEleve, Cardinal ACompetence, Cardinal ARelation, Cardinal& ANiveau,
                      TDateTime& ADate) const;
  void TraiterPostLecture() override;

 private:
  TBaseXi* FBase;
  std::map<std::tuple<Cardinal, Cardinal, Cardinal>, std::pair<Cardinal, Cardinal>> FEvaluations;
};

// "RelClassePilierAvant21": every class linked to the pillar MATH at stage P2 gets CSCT there.
class TConvertisseurRelationClassePilierDeCompetenceAvant21 : public TObjetInterfacable,
                                                              public virtual IConvertisseurPostLecture {
  QV_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
 public:
  explicit TConvertisseurRelationClassePilierDeCompetenceAvant21(TBaseXi* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void TraiterPostLecture() override;

 private:
  TBaseXi* FBase;
};

// "RelEleveSousItemAvant12": the sub-item results derived from the competence results whose
// competence identifier is a sub-item's, then the two B2I pillars deleted (each journalled after
// a copy of the file as read, none without it), then the base's importer purges what the
// reference file no longer holds. A failure ends the conversion.
class TConvertisseurRelEleveSousItemAvant12 : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  QV_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
 public:
  explicit TConvertisseurRelEleveSousItemAvant12(TBaseXi* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void TraiterPostLecture() override;

 private:
  TBaseXi* FBase;
};

}  // namespace qv
