// The movements of the access-control and canteen systems (COBA, ARC-EN-SELF "AES", GEDEP,
// TURBOSELF, CONTROLABSENCE "CONTROLABS"): the dBASE file each system leaves in its folder says
// that a student was absent, late or absent from a meal. Each movement not yet processed becomes
// an absence (merged with the one it overlaps), a lateness or a validated meal absence of the
// current base, through the school services, and marks the roll call of the teacher's course.
//
// The import and the write-back succeed or fail together: the movements are applied inside one
// base transaction; the movement file, every movement marked processed (TRAITE 1), is first
// written beside the original under a temporary name; when that cannot be done the transaction is
// rolled back and nothing is imported; otherwise the transaction commits and the temporary file
// replaces the original, the former file kept under the extension ".BAK". The file goes back to
// the folder it was read from.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/base/DateHeure.h"
#include "core/base/ResourceString.h"
#include "core/base/Types.h"

namespace qv {

QV_RESOURCESTRING(SImportMouvementsEchec, u"L'import des absences et retards a échoué.")
QV_RESOURCESTRING(SAucuneDonneeImporteeMouvements, u"Aucune donnée importée")
QV_RESOURCESTRING(SMouvementsNonReecrits,
                  u"Le fichier des mouvements %s n'a pu être réécrit (%s) : aucun mouvement n'a été importé.")
QV_RESOURCESTRING(SMouvementsNonPlaces,
                  u"Le fichier des mouvements %s n'a pu être remplacé par sa copie marquée %s (%s).")
QV_RESOURCESTRING(SMouvementsAbsents, u"Le fichier des mouvements %s n'existe pas.")
QV_RESOURCESTRING(SMouvementsIllisibles, u"Le fichier des mouvements %s ne peut être lu.")
QV_RESOURCESTRING(SMouvementsTropNombreux, u"Le fichier des mouvements %s compte plus de %d mouvements.")

enum TypeSystemeControleAcces : Byte { SCA_COBA, SCA_AES, SCA_GEDEP, SCA_TURBOSELF, SCA_CONTROLABS };

struct TDescriptionSystemeControleAcces {
  Integer GenreImport;         // the kind of import of the build screen
  const char16_t* Nom;         // the system's name, also the name of its folder's session value
  const char16_t* Fichier;     // the movement file
  Byte LargeurIdentifiant;     // the width of ID_MVT
  bool ParHeureArrivee;        // TURBOSELF: the place by the time of arrival
};

const TDescriptionSystemeControleAcces& DescriptionSystemeControleAcces(TypeSystemeControleAcces ASysteme);
// The system of that name (COBA, AES, GEDEP, TURBOSELF, CONTROLABS); false for any other.
bool SystemeControleAccesDeNom(const String& ANom, TypeSystemeControleAcces& ASysteme);

// A movement as read, kept until the file is written back. ID_MVT is kept as read (an N16 value
// does not fit 32 bits).
struct TypeRegenerationFichier {
  Double IDMVT = 0;
  TDateTime DATEMVT = 0;
  String HEUREMVT;
  Double IDELEVE = 0;
  Double IDPROF = 0;
  Cardinal IDSDEB = 0;
  Cardinal IDSFIN = 0;
  String ITYPE;
  String HEURERET;
  Cardinal TRAITE = 0;
};

// The counts of one import: absences, lateness, midday and evening meal absences.
struct TCompteursMouvements {
  Integer Absences = 0;
  Integer Retards = 0;
  Integer RepasMidi = 0;
  Integer RepasSoir = 0;
};

// The summary: one line per count that is not zero, "<n> <singular or plural text>", joined by
// CR LF; "Aucune donnée importée" when all are zero.
String MessageBilanMouvements(const TCompteursMouvements& ACompteurs);

// The most movements a file may hold.
constexpr Cardinal cMaxMouvementsControleAcces = 1000000;

// One import of one system's movement file, on the current base. The temporary copy it writes is
// removed on destruction unless it was put in place.
class TImportMouvementsControleAcces {
 public:
  TImportMouvementsControleAcces(TypeSystemeControleAcces ASysteme, const String& ADossier);
  ~TImportMouvementsControleAcces();
  TImportMouvementsControleAcces(const TImportMouvementsControleAcces&) = delete;
  TImportMouvementsControleAcces& operator=(const TImportMouvementsControleAcces&) = delete;

  // Reads the file and applies each movement to the current base; the caller holds the base
  // transaction. Raises when the file is missing, too large, or a record cannot be read (the
  // caller then rolls back).
  void AppliquerMouvements();
  // The movements read, each marked processed, written to the temporary copy beside the file;
  // false with the reason when it cannot be.
  bool PreparerReecriture(String& ARaison);
  // The copy renamed over the file, the former one first kept under ".BAK"; false with the reason.
  bool PlacerReecriture(String& ARaison);

  // Called with the number of movements read after each one.
  void SetProgression(std::function<void(Cardinal)> AProgression) { FProgression = std::move(AProgression); }

  const TCompteursMouvements& Compteurs() const noexcept { return FCompteurs; }
  const std::vector<TypeRegenerationFichier>& Mouvements() const noexcept { return FMouvements; }
  String NomFichier() const;
  const String& NomCopie() const noexcept { return FCopie; }

 private:
  void LireEtAppliquer();
  void Appliquer(const TypeRegenerationFichier& AMouvement, Cardinal AEleve, Integer APlace, Integer AFin,
                 Cardinal ADuree);
  void AppliquerAbsence(Cardinal AEleve, Integer ADebut, Integer AFin);
  void AppliquerRepas(Cardinal AEleve, bool ASoir, TDateTime ADate);
  void MarquerAppel(Double AIdentProfesseur, Integer APlace);

  TypeSystemeControleAcces FSysteme;
  String FDossier;
  String FCopie;
  bool FPlacee = false;
  TCompteursMouvements FCompteurs;
  std::vector<TypeRegenerationFichier> FMouvements;
  std::function<void(Cardinal)> FProgression;
};

// What became of an import run by ImporterMouvementsControleAcces.
struct TResultatImportMouvements {
  bool Reussi = false;
  String Message;  // the summary, or why nothing was imported
  TCompteursMouvements Compteurs;
};

// The whole import on the current base: one base transaction around the movements, committed
// only when the temporary copy is written; with APlacer the copy is then put in place (without,
// the caller calls PlacerReecriture once its own changes are kept).
TResultatImportMouvements ImporterMouvementsControleAcces(TImportMouvementsControleAcces& AImport, bool APlacer = true);

}  // namespace qv
