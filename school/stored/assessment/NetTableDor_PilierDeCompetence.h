// The competence pillars' stored layouts (stored name "PILIERDECOMPETENCE", table
// TXiPilierDeCompetence, in a file ".PIL" of its own in this product's older bases), written by the
// build from school/tables/assessment/TableDor_PilierDeCompetence.schema (its generated
// NetTableDor_PilierDeCompetence.schema.h lists the layouts with their sizes and offsets), and
// their instantiator.
//
// TNetPilierDeCompetenceVLTAvant11_0_0: ANSI code and label. TNetPilierDeCompetenceVLTAvant12_0_0:
// wide short code and label. TNetPilierDeCompetenceVltAvant20_0_0: the origin a 4-byte ordinal.
// TNetPilierDeCompetenceKRTAvant20_0_0: no sub-item flag nor origin flag.
//
// Below 12 the origin comes from the code and the framework is rebuilt on the reference file's
// stages (read before the table): the completion fills the base's "PiliersAvantVlt12" (each old
// pillar's new pillar and stage), which the elements, class links and results read.
//
// A base of another version (its first two numbers) is converted onto the reference file: its
// importer is the base's converter "XMLCompetences"; without a usable file (or, below 12, without
// the stages P3 and P4 in it) the base is refused before it is read. Any other base gets the
// framework's manager, which fills an empty pillars' table from the file.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.enregistrement.h"
#include "school/stored/assessment/NetTableDor_PilierDeCompetence.schema.h"

namespace qv {

// The code of a pillar of this product's bases below 11 renamed and ordered: "B2ICollège" (case
// and accents ignored, trimmed) becomes "B2I Collège" of order -2, "B2ILycée" "B2I Lycée" of order
// -1, "LVE-A2" gets order 2; another keeps its code and the given order.
void NormaliserPilierAvant11(String& ACode, Integer& AOrdre);

class TInstanciateurPilierDeCompetence : public TInstanciateurPilierDeCompetence_Base {
 public:
  // Registers "PILIERDECOMPETENCE" in the layout of the base's product and version; for this
  // product's bases below 12, the pillars' converter in the base's converter dictionary; then,
  // when the base stores the table and its version's first two numbers differ from the
  // program's, the importer as the converter "XMLCompetences" (the articles from the file
  // refreshed from 12), or the base's refusal; otherwise the framework's manager.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

// A base whose pillars' table was empty (not a read-only one) gets the reference file's stages
// and framework (no purge); a file that cannot be used is journalled, nothing changed.
class TGestionnaireArticlesInitiauxBaseCompetence : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void CompleterArticlesInitiaux(Integer ANombreAvant) override;
};

}  // namespace qv
