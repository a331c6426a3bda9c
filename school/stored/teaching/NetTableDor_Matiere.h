// The subjects' stored layouts (stored name "MATIERE", table TXiMatiere, file ".MAT" in this
// product's bases below 11), their instantiator and the default subject's manager, written by the
// build from school/tables/teaching/TableDor_Matiere.schema (its generated NetTableDor_Matiere.schema.h
// lists the layouts with their sizes and offsets).
//
// TypeNetMatiere: IdentMetaMatiere and IdentDiscipline may both be 0.
// TypeNetMatiereKRTAvant1600: Code (TypeChaineCourte6), Libelle (TypeChaineCourte30), MaxHeures
// (not read), IdentDiscipline (required; the discipline without name reads as none), EstPonderee
// (not read). This product's layouts below 12 keep the texts in fixed room; a subject whose code
// and label are both empty (a blank subject) may have no meta-subject, any other must have one (in
// the 11.x layout only on a change, not while a base is read). The teacher edition's layout below
// 11 is not read for a deletion. Every older subject is a modern language when its meta-subject is
// one (labelled "LV1", "LV2" or "LV3"). The SCONET codes of the layouts of 10.0.1 to 11.x are kept
// by ident in the converter "GestionCodeSconetMatiereVLTAvantDorvan", which links each subject to a
// national subject of the main establishment once the whole base is read.
#pragma once

#include <map>

#include "core/objets/ObjetInterfacable.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_Matiere.enregistrement.h"
#include "school/stored/teaching/NetTableDor_Matiere.schema.h"
#include "store/NetXi.h"

namespace qv {

inline constexpr const char16_t* CNomConvertisseurCodeSconetMatiere = u"GestionCodeSconetMatiereVLTAvantDorvan";

// The written layout choice and registration, then, for this product's bases below 12, the
// SCONET codes' converter in the base's converter dictionary.
class TInstanciateurMatiere : public TInstanciateurMatiere_Base {
 public:
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

// The SCONET codes that this product's subjects carried below 12, by stored subject ident. Once
// the whole base is read, each subject of the base with a code is linked, in its own base
// transaction, to the national subject of the main establishment whose key (Matricule) is that
// code, made when there is none: its national code the subject's code cut to 6 characters, or,
// while a national subject of the establishment has it, the code cut to 4 followed by 0, 1 ...
// up to 97. A subject whose every code is taken, or whose creation or link is refused (the
// refusal journalled), is left without link and its transaction rolled back; the next one is
// still taken.
class TConvertisseurMatiereVLTAvantDorvan : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  QV_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
 public:
  explicit TConvertisseurMatiereVLTAvantDorvan(TBaseXi* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  // Records the pair when the code is not empty (a second code for the ident replaces the first).
  void AjouterCodeSconet(Cardinal AIdent, const String& ACode);
  // Empty when none.
  String GetCodeSconet(Cardinal AIdent) const;
  void Convertir();
  void TraiterPostLecture() override { Convertir(); }

 private:
  // One subject's link, raising on a refusal; false when every national code is taken.
  bool ConvertirMatiere(Cardinal ANumeroMatiere, const String& ACodeSconet, Cardinal AEtablissement);

  TBaseXi* FBase;
  std::map<Cardinal, String> FCodesSconet;
};

}  // namespace qv
