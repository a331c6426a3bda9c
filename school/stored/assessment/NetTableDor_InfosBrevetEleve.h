// The diploma records' stored layouts (stored name "INFOSBREVETELEVE", table TXiInfosBrevetEleve,
// in a file ".IBE" of its own in this product's bases below 11), their instantiator, written by the
// build from school/tables/assessment/TableDor_InfosBrevetEleve.schema (its generated
// NetTableDor_InfosBrevetEleve.schema.h lists the layouts with their sizes and offsets), and the
// conversions of the older records. The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases,
// 9.0.1.0 in PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetInfosBrevetEleve: IdentEleve and IdentPalier (both required), EvaluationA2LangueRegionale,
// IdentAvisChefDEtablissement and IdentNiveauDAcquisitionSocle (the three optional),
// DateAttestationSocle (TDateTime). TypeNetInfosBrevetEleveVLTAvant21_0_0: IdentPalier (not read),
// AvisBrevet (one byte), IdentNiveauDAcquisitionSocle (copied as the number, untranslated).
// TypeNetInfosBrevetEleveVLTAvantDorvan: AttestationSocleCommun (the old evaluation code, whose
// acquisition level the competences' converter gives). TypeNetInfosBrevetEleveVLTAvant11_0_0:
// EvaluationA2, EvaluationB2I and IdentMatiereA2 not read; its last byte unused.
//
// Every older record takes the stage of code "P3" and no head teacher's opinion: its opinion byte
// (0 not filled in, 1 favourable, 2 must prove himself; any other value an error of the record,
// read as not filled in) goes to the base's converter "AvisBrevetDorvanAvant21", which gives each
// record, once the base is read, the head teacher's opinion of the matching built-in label
// ("Favorable", "Doit faire ses preuves à l'examen"; none for not filled in). A record whose
// student is missing is dropped when the student went to the history students, else kept with
// student 0 and its error. The layouts of this product from 11 to 20 create, once the table is
// read, the records the students' pillar results call for (CreerInfosBrevetManquantes); from 12
// to 20 the built-in acquisition levels are made before the table is read.
#pragma once

#include <map>

#include "core/objets/InfoType.h"
#include "school/stored/core/NetBaseDor.h"
#include "tables/BaseXi.h"

namespace qv {

// The opinion byte of the older diploma records.
QV_ENUMERATION(TypeAvisBrevet, Avis_NonRempli, Avis_Favorable, Avis_Doit_Faire_Ses_Preuves)

// The converter's name in the base's converter dictionary.
inline constexpr const char16_t* CNomConvertisseurAvisBrevet = u"AvisBrevetDorvanAvant21";

// The older records' opinions by stored ident, converted once the base is read: each record of
// that ident takes, through the conversion services, the head teacher's opinion whose label is
// the built-in one of the opinion ("Favorable", "Doit faire ses preuves à l'examen"), none for
// another; a refusal is journalled and the next taken. An ident given twice keeps the later
// opinion.
class TConvertisseurTypeAvisBrevetDorvanAvant21 : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  QV_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
 public:
  explicit TConvertisseurTypeAvisBrevetDorvanAvant21(TBaseXi* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void Ajouter(Cardinal AIdent, TypeAvisBrevet AAvis) { FAvis[AIdent] = AAvis; }
  void TraiterPostLecture() override;

 private:
  TBaseXi* FBase;
  std::map<Cardinal, TypeAvisBrevet> FAvis;
};

// The opinion of the older record AIdent, handed to the converter of ATable's dictionary when
// there is one.
void MemoriserAvisBrevetAConvertir(const TNetXiDor& ATable, Cardinal AIdent, TypeAvisBrevet AAvis);

// The hooks of this product's older layouts: the built-in acquisition levels made before the
// table is read (12 to 20); once it is read (11 to 20), a record for each student and stage of
// the students' pillar results that has none, tied to the result when it is the student's only
// one for that pillar and stage, through the conversion services (a refusal journalled).
void InitialiserNiveauxDAcquisitionAvantBrevet(TBaseXi* ABase);
void CreerInfosBrevetManquantes(TBaseXi* ABase);

}  // namespace qv

#include "school/tables/assessment/TableDor_InfosBrevetEleve.enregistrement.h"
#include "school/stored/assessment/NetTableDor_InfosBrevetEleve.schema.h"

namespace qv {

class TInstanciateurInfosBrevetEleve : public TInstanciateurInfosBrevetEleve_Base {
 public:
  // Registers "INFOSBREVETELEVE" in the layout of the base's product and version, and, for bases
  // below 21 that store it, the opinions' converter in the base's converter dictionary.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
