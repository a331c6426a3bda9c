// The report cards' stored layouts (stored name "BULLETIN", table TXiBulletin, file ".BUL" in this
// product's bases below 11), their instantiator and the manager of the built-in "Standard" report
// card. The layouts and the table's appearance by product are written by the build from
// school/tables/assessment/TableDor_Bulletin.schema (its generated NetTableDor_Bulletin.schema.h
// lists the layouts with their sizes and offsets).
//
// TNetBulletinVLTAvant11_0_0 is stored raw, not field by field.
//
// TypeNetBulletin: EvolutionEleve holds Affiche, GenreEvolution and Tolerance; Appreciations 3
// labels of 5 bytes (text, shown); AppreciationsGenerales 8 labels; AffichageCompetence 8 pillars
// (acquired, result); EsthetiqueBulletin 8 blocks of 5 bytes (frame, colour); IdentEntete (the
// print header) is required. TypeNetBulletinAvant21_0_0 (217 bytes) holds the same fields up to
// AffichageCompetence, then AfficherResponsable, NomSignataire, AfficherSignature,
// AffichageAbsenceBulletinClasse, OrientationPortrait and EsthetiqueBulletin: the fields it lacks
// stay zero, its origin is told by the name ("Standard", ignoring case), its print header is the
// main one. This product's layouts from 11 to 19 hold the same fields, the texts as short strings
// (each label a text of 127 characters and its flag), the header's absences and the address on the
// envelope beside them, neither origin (told by the name) nor print header; at 11 the foot blocks
// hold 3 unused bytes after the frame and the eighth competence pillar did not exist. Below 11 the
// record is raw and aligned, its texts counted ANSI strings: it starts from the table's defaults,
// the foot counts are shown when the report or the school-life report showed them, the three
// certificates take their fixed labels, and the address frame keeps its default.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_Bulletin.enregistrement.h"
#include "school/stored/assessment/NetTableDor_Bulletin.schema.h"

namespace qv {

// The built-in "Standard" report card: found by its origin, else by its name, else (not on a
// read-only base) created through the conversion services; one found by its name or created
// takes the built-in origin (not on a read-only base). Its number (0 when none) joins the locked
// report cards and becomes the table's standard one. A failure is journalled. Then (not on a
// read-only base) every report card without a print header, as this product's layouts below 20
// leave them, takes the main one.
class TGestionnaireArticlesInitiauxBulletin : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void InitialiserArticlesSysteme(bool ALectureSeule) override;
};

class TInstanciateurBulletin : public TInstanciateurBulletin_Base {
 public:
  // Registers "BULLETIN" in the layout of the base's product and version and the standard report
  // card's manager.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
