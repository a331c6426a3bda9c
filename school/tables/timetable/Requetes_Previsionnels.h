// The queries of next year's planning over the forecast tables: weekly durations of forecast
// courses and the lessons proposed for a duration, headcounts of services from the MEF
// headcounts, the structure of a subject-MEF relation, whether services and class structures can
// be grouped, the colour of a new alignment and the cross-table questions of teacher needs.
// Stored durations are compared exactly; it keeps only the tables it reads.
#pragma once

#include <array>

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.enregistrement.h"
#include "school/tables/timetable/Type_ListeCompositionCoursPrev.h"
#include "tables/BaseXi.h"

namespace qv {

class TParametresGrille;
class TXiAlignementMatierePrevisionnel;
class TXiAlignementPrevisionnel;
class TXiClassePrev;
class TXiCoursPrevisionnel;
class TXiDiscipline;
class TXiMEF;
class TXiMatiere;
class TXiPonderation;
class TXiProfesseur;
class TXiProfesseurPrevisionnel;
class TXiRelationClassePrevMEF;
class TXiRelationMatiereMEF;
class TXiRelationProfesseurPrevisionnel;
class TXiRelationServicePrevisionnelMatiereMEF;
class TXiRelationStructureMatiereMEF;
class TXiRelationStructureServiceClassePrev;
class TXiServicePrevisionnel;
class TXiStructureClassePrev;
class TXiStructurePRV;
struct TypeCoursPrevisionnel;
struct TypeStructurePRV;

class TRequetesPrevisionnels : public TRequetesXi {
 public:
  // The tables read, none owned.
  struct TTables {
    TXiCoursPrevisionnel* Cours = nullptr;
    TXiPonderation* Ponderations = nullptr;
    TXiServicePrevisionnel* Services = nullptr;
    TXiProfesseurPrevisionnel* Besoins = nullptr;
    TXiRelationProfesseurPrevisionnel* RelationsBesoins = nullptr;
    TXiAlignementMatierePrevisionnel* LignesAlignement = nullptr;
    TXiClassePrev* ClassesPrev = nullptr;
    TXiRelationClassePrevMEF* ClassesPrevMEF = nullptr;
    TXiRelationServicePrevisionnelMatiereMEF* ServicesRelations = nullptr;
    TXiRelationMatiereMEF* RelationsMatiereMEF = nullptr;
    TXiMEF* MEFs = nullptr;
    TXiStructurePRV* Structures = nullptr;
    TXiDiscipline* Disciplines = nullptr;
    TXiProfesseur* Professeurs = nullptr;
    TXiMatiere* Matieres = nullptr;
    TXiStructureClassePrev* StructuresClasse = nullptr;
    TXiRelationStructureServiceClassePrev* StructuresServices = nullptr;
    TXiAlignementPrevisionnel* Alignements = nullptr;
    TXiRelationStructureMatiereMEF* StructuresRelations = nullptr;
    TParametresGrille* Grille = nullptr;
  };
  explicit TRequetesPrevisionnels(const TTables& ATables) : F(ATables) {}

  // The alignment colours, least used first chosen.
  static constexpr std::array<Cardinal, 30> CPalette{
      0x00FFCCFF, 0x0099FFFF, 0x0099FFCC, 0x00FFFFCC, 0x00FF99CC, 0x00CCCCCC, 0x00CC66FF, 0x0000FFFF,
      0x0000FF00, 0x00FFFF00, 0x00FF0099, 0x00899999, 0x009966CC, 0x0099CCFF, 0x0033CC99, 0x00FF9933,
      0x00990066, 0x00333333, 0x00FF00FF, 0x000099FF, 0x00336600, 0x00FF0000, 0x00330099, 0x000066CC,
      0x00008080, 0x00800000, 0x000000FF, 0x00003366, 0x00999966, 0x00996600};

  // Each composition's lessons times their duration, halved every other week, doubled split;
  // weighted by the course's weighting when asked.
  TypeDuree DureeHebdomadaireDeCours(const TypeCoursPrevisionnel& ACours, bool APondere) const;
  // Zero for a missing course.
  TypeDuree DureeHebdomadaireCours(Cardinal ACours, bool APondere) const;
  // The lessons proposed for a weekly duration with the grid's sequence U: one lesson below 2U,
  // lessons of U and 2U below 8U, of 3U beyond; one lesson of D when the sequence lasts nothing.
  TypeListeCompositionCoursPrev CompositionsPourDuree(TypeDuree ADuree, bool ADedoublement) const;

  // The course of the line's alignment (service 0); raises for a missing line.
  Cardinal CoursDeAlignementMatiere(Cardinal ALigne) const;
  Cardinal CoursDeBesoin(Cardinal ABesoin) const;
  // Raises for a missing service.
  Cardinal CoursDeService(Cardinal AService) const;
  TypeEnsembleCardinal BesoinsDeCours(Cardinal ACours) const;

  Cardinal NiveauCommunDesServices(Cardinal AAlignement) const;
  TCardinalDynArray ClassesPrevDeAlignementMatiere(Cardinal ALigne) const;
  // A need without a line takes the classes of its descendants' lines.
  TypeEnsembleCardinal ClassesPrevDeBesoin(Cardinal ABesoin) const;
  TypeEnsembleCardinal NiveauxDeBesoin(Cardinal ABesoin) const;
  bool ProfSouhaiteAuNiveau(Cardinal AProfesseur, Cardinal ANiveau) const;
  Cardinal DisciplineDeBesoin(Cardinal AProfesseur, Cardinal ALigne) const;
  // The subjects table's built-in subject when the alignments differ or none is read.
  Cardinal MatiereCommuneDesAlignements(const TCardinalDynArray& AAlignements) const;

  Cardinal EffectifCalculeDeService(Cardinal AService) const;
  bool EffectifServiceAJour(Cardinal AService) const;
  TypeEnsembleCardinal ServicesAEffectifAJour(Cardinal AClassePrev) const;
  TypeEnsembleCardinal ServicesPeresAEffectifDeClasse(Cardinal AClassePrev) const;

  bool StructureDeRelation(Cardinal ARelation, TypeGenreDureePrev AGenre, Cardinal& AStructure) const;
  // The key of the relation's structure of that kind: its MEF's level, its mother's subject and
  // its own, its discipline, weighting, modality and duration of the kind. False (the key left
  // alone) when the relation or its MEF is missing.
  bool CleDeStructure(Cardinal ARelation, TypeGenreDureePrev AGenre, TypeStructurePRV& ACle) const;
  // Raises for a missing structure.
  bool NiveauDeStructureCoherent(Cardinal AStructure) const;
  bool ServicesRegroupables(const TCardinalDynArray& AServices, TypeGenreDureePrev AGenre) const;
  bool StructuresRegroupables(Cardinal AStructureA, Cardinal AStructureB) const;
  bool StructuresToutesRegroupables(const TCardinalDynArray& AStructures) const;
  bool EstStructureMultiService(Cardinal AStructure) const;

  // The palette's least used colour among the alignments of that level; the lowest index on a tie.
  Cardinal CouleurPourNiveau(Cardinal ANiveau) const;

 private:
  TTables F;
};

}  // namespace qv
