// The course-resource links' stored layouts (stored name "RELATIONCOURSRESSOURCE", table
// TXiRelationCoursRessource, file ".RCP" in this product's bases before 11 that are not a teacher
// edition), written by the build from
// school/tables/timetable/TableDor_RelationCoursRessource.schema (its generated
// NetTableDor_RelationCoursRessource.schema.h lists the layouts with their sizes and offsets).
//
// The table appears at 20.0.0.0 in the shared format's bases, at 9.0.0.0 in this product's, in
// every version otherwise.
//
// TNetRelationCoursRessourceKRTAvant16_0_3: the current record with NomGroupe a TypeChaineCourte16;
// TNetRelationCoursRessourceKRTAvant20_0_0 then IdentProfesseurProprietaire (0: none). The 12-byte
// TNetRelationCoursProfesseurVLT… layouts hold a course and a teacher.
//
// Reading: the course, the alternation and the subject are required, the weighting may be 0, the
// resource is looked up in the table of its genre (a genre above 4 is an error, the resource left
// 0 without a lookup). An owner teacher of the timetabling product's 72-byte links gives the
// teacher a right to delete the course (IServicePrecisionDroit.Creer, through the conversion
// services), made while the base is loaded; a teacher that no longer exists gives none, and
// every right not made is journalled with the link's ident, the link being loaded all the same.
// This product's 12-byte teacher links become teacher links with a new link's defaults: all
// weeks and compulsory as they are read, the empty alternation and the empty subject set by the
// converter "C_Cvt_RelationCoursProfesseurVLT" once the base's built-in articles exist.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/Type_PrecisionDroit.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.enregistrement.h"
#include "school/stored/timetable/NetTableDor_RelationCoursRessource.schema.h"

namespace qv {

inline constexpr const char16_t* CNomConvertisseurRelationCoursProfesseurVLT = u"C_Cvt_RelationCoursProfesseurVLT";

QV_RESOURCESTRING(SRelationCoursRessourceGenreInvalide, u"Relation cours ressource: genre invalide")
QV_RESOURCESTRING(SRelationCoursRessourceLectureEnBloc,
                  u"Table %s illisible : ses enregistrements contiennent une chaîne et seraient lus en bloc (%s %s)")
QV_RESOURCESTRING(SRelationCoursRessourceDroitNonCree,
                  u"%s : droit de suppression du cours non créé pour la relation d'IDENT = %d")

// Chooses the layout and registers the table. A base whose format would move the records as raw
// blocks (the planning product's before 8.0.0) is refused with EExceptionLectureStream before
// anything is read: the current layout holds the group name as a string, which a raw block
// cannot carry. For this product's bases before 20, registers the converter that gives the
// teacher links read their empty alternation and subject.
class TInstanciateurRelationCoursRessource : public TInstanciateurRelationCoursRessource_Base {
 public:
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

// "C_Cvt_RelationCoursProfesseurVLT": once the base is read and its built-in articles made, every
// link without an alternation takes the empty alternation (OCA_Vide) and every link without a
// subject the empty subject; nothing when the base has neither.
class TConvertisseurRelationCoursProfesseurVLT : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  QV_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
 public:
  explicit TConvertisseurRelationCoursProfesseurVLT(TBaseXi* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void TraiterPostLecture() override;

 private:
  TBaseXi* FBase;
};

// The course-deletion right of the owner teacher of a timetabling product's link, through the
// conversion services (IServicePrecisionDroit.Creer); ATable titles the journal. Nothing is made
// for a teacher 0; a missing service or a refusal is journalled and swallowed.
void CreerDroitSuppressionCoursProprietaire(const TNetXiDor& ATable, Cardinal AIdentRelation, Cardinal AProfesseur,
                                            Cardinal ACours);

}  // namespace qv
