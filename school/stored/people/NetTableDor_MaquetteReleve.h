// The report templates' stored layouts (stored name "MAQUETTERELEVE", table TXiMaquetteReleve,
// file ".MRQ" in this product's bases below 11), their instantiator and the manager of the
// built-in "Standard" template. The layouts and the table's appearance by product are written
// by the build from school/tables/core/TableDor_MaquetteReleve.schema:
//
//   PQV_VELTRAC V < 20   none yet: the table keeps its articles in memory
//   V < 21               TNetMaquetteReleveVltAvant21_0_0_   76 bytes   read only
//   otherwise            TNetMaquetteReleve                  93 bytes
//
// TypeNetMaquetteReleve (93 bytes, packed; a string counts 4 bytes): 0 Ident  4 OrigineCreation
// 5 Libelle  9 TitreReleve  13 AfficherEnteteEtablissement  14 NomEntete  18..29 the identity
// flags (AfficherNaissance .. AfficherCadreAdresse)  30 AfficherDestinataire  31..34
// DestinataireFormatEnveloppe .. AfficherMention  35 TexteMention  39..61 the marks, absences and
// signature flags (AjoutMentionNoDePage .. OrientationPortrait)  62 NomSignataire
// 66 EsthetiqueReleve (two blocks of 5 bytes: AvecCadre, CouleurFond)  76..80 AfficherNombreAbsence
// .. AfficherNomCoSignataire  81 NomCoSignataire  85 AfficherCoSignature  86 AfficherCompetences
// 87 AfficherItemsValides  88 AfficherEvaluations  89 IdentEntete (the print header, required).
// TypeNetMaquetteReleveVltAvant21_0_0 is its first 76 bytes: the fields it lacks stay zero (the
// print header until the manager below gives the main one), and its origin is told by the label
// ("Standard", trimmed, ignoring case), not by its stored byte.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_MaquetteReleve.enregistrement.h"
#include "school/stored/people/NetTableDor_MaquetteReleve.schema.h"

namespace qv {

// The built-in "Standard" template: found by its origin, else by its label, else (not on a
// read-only base) created through the conversion services; one found by its label or created
// takes the built-in origin, except on a read-only base, which is left unchanged as for the
// other built-in articles. Its number (0 when none) becomes the table's standard template. A
// failure is journalled. Then (not on a read-only base) every template without a print header,
// as the layouts below 21 leave them, takes the main one.
class TGestionnaireArticlesInitiauxMaquetteReleve : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void InitialiserArticlesSysteme(bool ALectureSeule) override;
};

class TInstanciateurMaquetteReleve : public TInstanciateurMaquetteReleve_Base {
 public:
  // Registers "MAQUETTERELEVE" in the layout of the base's version (nothing for this product's
  // bases below 20, whose layouts are not read yet) and the standard template's manager.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
