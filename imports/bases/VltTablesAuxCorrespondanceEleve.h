// The student matcher shared by the imports that bring students: for an imported student that
// no base student matches exactly, it finds the doubtful candidate (same national number, same
// national-export identifier in the principal establishment, or two elements of the identity in
// the class the import gives) and records the pair as a row for the operator to confirm.
//
// Rows are numbered from 1 in creation order; the screen addresses them by their line, their
// rank (from 1) in the index on imported name and first name (ignoring case, accents counting)
// then birth date.
#pragma once

#include <memory>

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "imports/bases/ImportEnCours.h"
#include "tables/Xi.h"

namespace qv {

class TBaseXiVlt;

// One pair to confirm.
#define QV_CHAMPS_TypeCorrespondanceEleve(C) \
  C(String, NomEleveImport)                  \
  C(String, PrenomEleveImport)               \
  C(TDateTime, DateNaisEleveImport)          \
  C(Cardinal, NumeroEleveVLT)                \
  C(Boolean, Correspond)
QV_ENREGISTREMENT(TypeCorrespondanceEleve)

// The rows, in memory.
class TXiCorrespondanceEleve : public TXi<TypeCorrespondanceEleve> {
 public:
  TXiCorrespondanceEleve();
  // Name and first name ignoring case (accents count), then birth date ascending; a comparison
  // limited to one or two fields stops after the name or the first name.
  TIndexComparaison<TypeCorrespondanceEleve>* FIndex;
};

// The kind of import.
enum TypeImport : Byte { tiSconet, tiAscii, tiKRT };

class TUtilitaireCorrespondanceEleve {
 public:
  // AInfosKRT is kept for a timetable import only; creation is allowed for a timetable import
  // bringing new students, modification for one updating them.
  TUtilitaireCorrespondanceEleve(TBaseXiVlt* ABaseXiDest, TypeImport ATypeImport, TypeSetDonneeImportKRT AInfosKRT);

  // A new, empty table of rows (the former one freed).
  void OuvrirCorrespondanceEleve() { FTableCorrespondanceEleve = std::make_unique<TXiCorrespondanceEleve>(); }
  void FermerCorrespondanceEleve() { FTableCorrespondanceEleve.reset(); }

  // The searches: True when a row was recorded, its number in ANumeroCorrespondanceTrouve, and
  // the destination students' cursor placed on the candidate. An empty national number or an
  // identifier 0 is not searched.
  Boolean TrouverElevesDeMemeNumeroNational(const String& ANomEleve, const String& APrenomEleve, TDateTime ADateNaissance,
                                            const String& ANoNational, Cardinal& ANumeroCorrespondanceTrouve);
  Boolean TrouverElevesDeMemeNumeroNationalOuIdentSconet(const String& ANomEleve, const String& APrenomEleve,
                                                         TDateTime ADateNaissance, const String& ANoNational,
                                                         Cardinal AIdentSconet, Cardinal& ANumeroCorrespondanceTrouve);
  // The first student of the same name and first name, else of the same name (ignoring case and
  // accents) and birth date, is a candidate only when his class over the school year is
  // ANumeroClasse (not 0); when one was kept the cursor is placed on the row's candidate, or on
  // no student when his class differed.
  Boolean TrouverElevesAvec2ElementsDeLaCleUniqueEtClassesDiff(const String& ANomEleve, const String& APrenomEleve,
                                                               TDateTime ADateNaissance, Cardinal ANumeroClasse,
                                                               Cardinal& ANumeroCorrespondanceTrouve);

  // Rows. A line is a rank from 1 in the index.
  Cardinal AjouterCorresponanceEleve(const TypeCorrespondanceEleve& ACorrespondance);
  Integer NombreCorrespondanceEleve() const;
  // The empty record when there is no such line.
  TypeCorrespondanceEleve ContenuDeLigne(Cardinal ALigne) const;
  // 0 on any failure.
  Cardinal NumeroEleveVLTDeLigne(Cardinal ALigne) const;
  // Inverts Correspond; nothing when there is no such line.
  void ModifierCorrespondDeLigne(Cardinal ALigne);

  Boolean FModificationAutorisee = false;
  Boolean FCreationAutorisee = false;

 private:
  // A row of the imported identity for the candidate, accepted; its number.
  Cardinal Enregistrer(const String& ANomEleve, const String& APrenomEleve, TDateTime ADateNaissance, Cardinal ACandidat);
  // The number of the row at that line; 0 when none.
  Cardinal NumeroDeLigne(Cardinal ALigne) const;
  void PlacerCurseur(Cardinal ANumeroEleve);

  TBaseXiVlt* FBaseXiDest;
  std::unique_ptr<TXiCorrespondanceEleve> FTableCorrespondanceEleve;
  TypeImport FTypeImport;
  TypeSetDonneeImportKRT FInfosKRT;
};

// The second and third first names of an imported student (APrenom2, APrenom3, in and out)
// against his first name APrenom1 and the base's APrenom2DB and APrenom3DB. Nothing changes
// when APrenom1 is empty. Otherwise an empty imported one takes the base's, and one equal to
// APrenom1 is emptied; then one found inside APrenom1 at its start, or right after a
// character of code 20 hexadecimal, is emptied. Every comparison is exact (case counts); a
// space is not the separator, so "Pierre" in "Jean Pierre" stays.
void TraiterPrenomsEleveImportDonnees(const String& APrenom1, const String& APrenom2DB, const String& APrenom3DB,
                                      String& APrenom2, String& APrenom3);

}  // namespace qv
