// The teachers' stored layouts (stored name "PROFESSEUR", table TXiProfesseur, file ".PRO" in this
// product's bases below 11), their instantiator and the built-in teachers' manager, written by the
// build from school/tables/people/TableDor_Professeur.schema (its generated
// NetTableDor_Professeur.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetProfesseur: a TypeDuree counts 8 bytes, the failed attempts
// (TentativeConnexionCompteAvecEchec) 11 Words.
// The status, rights profile, constraints record and three login records (own, digital
// workspace, teacher edition) are required; the other references may be 0. A preferred subject
// that no article has reads as the default subject, without error; writing a teacher without
// one is an error.
// TypeNetProfesseurAvant21: the same without IdentDozeZod, the birthplace as text (LieuNaissance)
// in the place of IdentVilleNaissance. TypeNetProfesseurDORAvant20_0_0: the same with the texts in
// fixed room (TypeChaineCourte30 the name, 16 the first name, 5 the abbreviation, 40 the
// information, 10 the individual number, 30 the birthplace, 60 the diploma, 255 the comment,
// 13 the INSEE number, 30 the maiden name, 16 the NUMEN, 255 the web settings, 30 the code). A
// birthplace becomes the one town of that name ignoring case and accents, else a town created
// in the departement of empty code; an empty one, or a town that cannot be created, none.
//
// The built-in teachers: the one with empty names (one occurrence), and in the timetabling
// product's bases "- Non encore désigné -" (300 occurrences), each found by its names, else (not
// on a read-only base) created through the teacher service with its own login records; the
// users base's password is never copied into either.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_Professeur.enregistrement.h"
#include "school/stored/people/NetTableDor_Professeur.schema.h"

namespace qv {

// The town of a birthplace's text (see above); 0 for an empty text or a failed creation.
Cardinal ChercherOuCreerVilleDeNaissance(TBaseXi* ABase, const String& ALieu);

// Once the oldest layouts' teachers are read, the built-in articles their references need are
// made (not read-only): the rights profiles after the timetabling product's teachers below 16,
// the statuses after this product's below 12, every teacher without a status then taking the
// definitive one. A failure is journalled; loading goes on.
void InitialiserAutorisationsApresProfesseursKRT(TBaseXi* ABase);
void InitialiserStatutsApresProfesseursVlt(TBaseXi* ABase);

class TGestionnaireArticlesInitiauxProfesseur : public TGestionnaireArticlesInitiauxDorvan {
 public:
  TGestionnaireArticlesInitiauxProfesseur(TBaseXi* ABase, TypeProduitQuorvale AProduit)
      : TGestionnaireArticlesInitiauxDorvan(ABase), FProduit(AProduit) {}
  // The teacher with empty names.
  void InitialiserArticlesSysteme(bool ALectureSeule) override;
  // "- Non encore désigné -", in the timetabling product's bases only.
  void InitialiserArticlesPredefinis(bool ALectureSeule) override;

 private:
  // The teacher of those names; else, unless ALectureSeule, one created with the table's new
  // record, the names and the occurrences. 0 when none (a failed creation is journalled).
  Cardinal ChercherOuCreerProfesseur(bool ALectureSeule, const String& ANom, Integer ANombreDOccurences) const;

  TypeProduitQuorvale FProduit;
};

class TInstanciateurProfesseur : public TInstanciateurProfesseur_Base {
 public:
  // Registers "PROFESSEUR" in the layout of the base's product, version and edition, the older
  // bases' converters and the built-in teachers' manager.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
