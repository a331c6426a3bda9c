// The timetable product's data, held in memory for one import: one table a product table, over
// its record, with its indexes (the tables' schemas beside this unit). The whole set is made by
// CreerTablesKrT and freed by LibererTablesKrT around each import: one import at a time, every
// reader and importer reaching the tables through the one set of the import under way.
//
// In every record, a field whose name ends in KrT, Krt or KRT holds an identifier of the product
// (0 when none), a field ending in VLT the matching element of the base (its identifier when the
// name begins with Ident, its record number when it begins with Num); 0 while unmatched. The
// rows keep the product's identifiers as given; a row that would duplicate a unique key is
// refused (its creation answers 0) and the table stays as it was.
#pragma once

#include <memory>

#include "imports/bases/LignesImportKrT.h"
#include "imports/timetable/tables/TableKrT_AbsenceRessourceKrT.h"
#include "imports/timetable/tables/TableKrT_AuthentifiantKRT.h"
#include "imports/timetable/tables/TableKrT_CalendrierKrT.h"
#include "imports/timetable/tables/TableKrT_CiviliteKrT.h"
#include "imports/timetable/tables/TableKrT_ClasseKrT.h"
#include "imports/timetable/tables/TableKrT_CorrespondanceKrT_VLT.h"
#include "imports/timetable/tables/TableKrT_CoursKRTAnnule.h"
#include "imports/timetable/tables/TableKrT_CoursKrT.h"
#include "imports/timetable/tables/TableKrT_DisciplineKrT.h"
#include "imports/timetable/tables/TableKrT_EleveKrT.h"
#include "imports/timetable/tables/TableKrT_EtiquetteCoursKRT.h"
#include "imports/timetable/tables/TableKrT_GroupeKrT.h"
#include "imports/timetable/tables/TableKrT_JourFerieKrT.h"
#include "imports/timetable/tables/TableKrT_MEFKrT.h"
#include "imports/timetable/tables/TableKrT_MatiereKrT.h"
#include "imports/timetable/tables/TableKrT_MotifAbsenceProfKrT.h"
#include "imports/timetable/tables/TableKrT_NiveauKrT.h"
#include "imports/timetable/tables/TableKrT_PartieKrT.h"
#include "imports/timetable/tables/TableKrT_PartitionKrT.h"
#include "imports/timetable/tables/TableKrT_PrecisionKrT.h"
#include "imports/timetable/tables/TableKrT_ProfesseurKrT.h"
#include "imports/timetable/tables/TableKrT_RegimeEleveKrt.h"
#include "imports/timetable/tables/TableKrT_RelationClasseMefKRT.h"
#include "imports/timetable/tables/TableKrT_RelationCoursEtiquetteKRT.h"
#include "imports/timetable/tables/TableKrT_RelationCoursKrT.h"
#include "imports/timetable/tables/TableKrT_RelationCoursSubstitutKRT.h"
#include "imports/timetable/tables/TableKrT_RelationEleveResponsableDKrt.h"
#include "imports/timetable/tables/TableKrT_RelationGroupeEleveKrT.h"
#include "imports/timetable/tables/TableKrT_RelationMatiereEleveKrT.h"
#include "imports/timetable/tables/TableKrT_RelationRessourcesKrT.h"
#include "imports/timetable/tables/TableKrT_ResponsableKrT.h"
#include "imports/timetable/tables/TableKrT_SalleKrT.h"
#include "imports/timetable/tables/TableKrT_VilleKrT.h"

namespace qv {

// The tables in the order CreerTablesKrT makes them: T(class, variable).
#define QV_TABLES_KRT(T) \
  T(TXiCiviliteKrT, XiCiviliteKrT) \
  T(TXiNiveauKrT, XiNiveauKrT) \
  T(TXiJourFerieKrT, XiJourFerieKrT) \
  T(TXiMatiereKrT, XiMatiereKrT) \
  T(TXiProfesseurKrT, XiProfesseurKrT) \
  T(TXiClasseKrT, XiClasseKrT) \
  T(TXiGroupeKrT, XiGroupeKrT) \
  T(TXiPartitionKrT, XiPartitionKrT) \
  T(TXiPartieKrT, XiPartieKrT) \
  T(TXiSalleKrT, XiSalleKrT) \
  T(TXiRelationRessourcesKrT, XiRelationRessourcesKrT) \
  T(TXiCoursKrT, XiCoursKrT) \
  T(TXiRelationCoursKrT, XiRelationCoursKrT) \
  T(TXiCoursKRTAnnule, XiCoursKRTAnnule) \
  T(TXiRelationCoursSubstitutKRT, XiRelationCoursSubstitutKRT) \
  T(TXiEtiquetteCoursKRT, XiEtiquetteCoursKRT) \
  T(TXiRelationCoursEtiquetteKRT, XiRelationCoursEtiquetteKRT) \
  T(TXiPrecisionKrT, XiPrecisionKrT) \
  T(TXiRegimeEleveKrt, XiRegimeEleveKrt) \
  T(TXiEleveKrT, XiEleveKrT) \
  T(TXiRelationGroupeEleveKrT, XiRelationGroupeEleveKrT) \
  T(TXiMEFKrT, XiMEFKrT) \
  T(TXiRelationMatiereEleveKrT, XiRelationMatiereEleveKrT) \
  T(TXiCalendrierKrT, XiCalendrierKrT) \
  T(TXiResponsableKrT, XiResponsableKrT) \
  T(TXiRelationEleveResponsableDKrt, XiRelationEleveResponsableDKrt) \
  T(TXiAuthentifiantKRT, XiAuthentifiantKrT) \
  T(TXiVilleKrT, XiVilleKrT) \
  T(TXiMotifAbsenceProfKrT, XiMotifAbsenceProfKrT) \
  T(TXiAbsenceRessourceKrT, XiAbsenceRessourceKrT) \
  T(TXiCorrespondanceKrT_VLT, XiCorrespondanceVilleKrT) \
  T(TXiCorrespondanceKrT_VLT, XiCorrespondanceDepartementKrT) \
  T(TXiCorrespondanceKrT_VLT, XiCorrespondancePaysKrT) \
  T(TXiDisciplineKrT, XiDisciplineKrT) \
  T(TXiCorrespondanceKrT_VLT, XiCorrespondanceSituationKrT) \
  T(TXiCorrespondanceKrT_VLT, XiCorrespondanceProfessionKrT) \
  T(TXiCorrespondanceKrT_VLT, XiCorrespondanceLienParenteKrT) \
  T(TXiCorrespondanceKrT_VLT, XiCorrespondanceMotifSortieKrT) \
  T(TXiCorrespondanceKrT_VLT, XiCorrespondanceStatutEleveKrT) \
  T(TXiCorrespondanceKrT_VLT, XiCorrespondanceInspecteurKrT) \
  T(TXiCorrespondanceKrT_VLT, XiCorrespondanceProvenanceKrT) \
  T(TXiRelationClasseMefKRT, XiRelationClasseMefKRT)

// The set answers the student matcher's reads and writes of the student, class and membership
// rows (ILignesImportKrT): a staged student is named by NumEleveCorrespondance (0 names none).
class TTablesKrT : public ILignesImportKrT {
 public:
#define QV_MEMBRE_TABLE_KRT(TClasse, Variable) std::unique_ptr<TClasse> Variable;
  QV_TABLES_KRT(QV_MEMBRE_TABLE_KRT)
#undef QV_MEMBRE_TABLE_KRT

  TTablesKrT() = default;
  TTablesKrT(const TTablesKrT&) = delete;
  TTablesKrT& operator=(const TTablesKrT&) = delete;
  ~TTablesKrT() override;

  void ModifierNumEleveVLTDeEleve(Cardinal AEleveCorrespondance, Cardinal ANumEleveVLT) override;
  Cardinal IdentClasseVLTDeEleve(Cardinal AEleveCorrespondance) const override;
  std::vector<TypeGroupeDeEleveKrT> GroupesDeEleve(Cardinal AEleveCorrespondance) const override;
  void ModifierNumEleveVLTDesGroupes(Cardinal AEleveCorrespondance, Cardinal ANumEleveVLT) override;

 private:
  // The student row staged as AEleveCorrespondance, read into AEleve; 0 when none.
  Cardinal EleveStage(Cardinal AEleveCorrespondance, TypeEleveKrT& AEleve) const;
  // The membership rows of that staged student.
  TCardinalDynArray AppartenancesStagees(Cardinal AEleveCorrespondance) const;
};

// LibererTablesKrT first, then every table of the set made, empty, in the set's order.
void CreerTablesKrT(TTablesKrT& ATables);
// Every table that exists freed, its member left empty; those that do not exist passed over.
void LibererTablesKrT(TTablesKrT& ATables);

// A teacher's record prepared before it is filled: every field released and zeroed, then
// CourrierAutoriseKrt and DestInfosgeneralesKRT set to 1.
void InitialiserProfesseurKrT(TypeProfesseurKrT& AProfesseur);

}  // namespace qv
