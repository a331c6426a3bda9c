// The dossiers' subjects' stored layouts (stored name "OBJETDOSSIER", table TXiObjetDossier, in a
// file ".ODO" of its own in this product's older bases), their instantiator, written by the build
// from school/tables/life/TableDor_ObjetDossier.schema (its generated
// NetTableDor_ObjetDossier.schema.h lists the layouts with their sizes and offsets), and the
// manager of the letters' subject and the eighteen examples. The table appears at 20.0.0.0 in
// PQV_DORVAN bases, 16.0.0.0 in PQV_KRT bases.
//
// TypeNetObjetDossier: GenreCategorieDossier (4-byte ordinals: the low byte read, beyond the
// enumeration an error of the record read as the first value, written zero-extended). The older
// subjects hold the category (1 byte at 4), the label (below 11 an ANSI short text of 41 bytes,
// else a short text of 82), the flag and the colour (below 11 at 48, after a byte of padding);
// their origin comes from the category and the label (ConversionsDiscipline.h).
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_ObjetDossier.enregistrement.h"
#include "school/stored/life/NetTableDor_ObjetDossier.schema.h"

namespace qv {

struct TypeObjetDossierPredefini;

// At every load the letters' subject, "Envoi courrier" (renamed so in a base of this product below
// 11), whose number the table keeps as its protected subject (0 when none); to a table that was
// empty, the eighteen examples. Each is the subject of its origin, else (not on a read-only base)
// the subject of its category and exactly its label, whose label and category are written back
// (its origin, colour and flag kept), else one created, each through the conversion services; a
// failure is journalled and the next row tried.
class TGestionnaireArticlesInitiauxObjetDossier : public TGestionnaireArticlesInitiauxDorvan {
 public:
  TGestionnaireArticlesInitiauxObjetDossier(TBaseXi* ABase, bool ABaseAvant11)
      : TGestionnaireArticlesInitiauxDorvan(ABase), FBaseAvant11(ABaseAvant11) {}
  void InitialiserArticlesPredefinis(bool ALectureSeule) override;
  void CompleterArticlesInitiaux(Integer ANombreAvant) override;

 private:
  Cardinal AssurerObjet(const TypeObjetDossierPredefini& ALigne, bool ALectureSeule, bool ARenommer) const;
  bool FBaseAvant11;
};

class TInstanciateurObjetDossier : public TInstanciateurObjetDossier_Base {
 public:
  // Registers "OBJETDOSSIER" and the subjects' manager (told whether the base is older than 11).
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
