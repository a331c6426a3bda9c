// The class councils of the timetabling product turned into published events of the school's
// web calendar. While the product's files are read the importer collects the council sessions,
// the council courses and the product classes and teachers they name; while the run creates or
// pairs classes and teachers it learns their base idents; at the end of the run Importer makes one
// event per council course ("Conseil de classe" and the names of its classes), addressed to
// teachers, parents and students and linked to the council's classes and teachers. An event of an
// earlier import of the same session and the same classes is updated in place; the base's council
// events the import does not meet again are deleted. Every change goes through the guarded calls
// of the import: a refusal passes over that step and the import goes on.
//
// The end of an event is its start plus the council's duration, not capped: a council that
// crosses midnight ends past the day's last hour.
#pragma once

#include <memory>
#include <vector>

#include "core/base/DateHeure.h"
#include "core/base/ListesValeurs.h"
#include "core/base/Types.h"
#include "imports/bases/ImportEnCours.h"

namespace qv {

class TClasseKRT {
 public:
  TClasseKRT(Cardinal AIdent, Cardinal AIdentVLT, const String& ALibelle)
      : FIdent(AIdent), FIdentVLT(AIdentVLT), FLibelle(ALibelle) {}
  bool EstClasseDIdent(Cardinal AIdent) const noexcept { return FIdent == AIdent; }
  void ModifierIdentVLT(Cardinal AIdentVLT) noexcept { FIdentVLT = AIdentVLT; }
  // The base class of that ident when known (0 when the base has none), else the base class of
  // that name ignoring case and accents; 0 when none.
  Cardinal GetNumeroArticleVLT() const;

  Cardinal FIdent;
  Cardinal FIdentVLT;
  String FLibelle;
};

class TProfesseurKRT {
 public:
  TProfesseurKRT(Cardinal AIdent, Cardinal AIdentVLT, const String& ANom, const String& APrenom)
      : FIdent(AIdent), FIdentVLT(AIdentVLT), FNom(ANom), FPrenom(APrenom) {}
  bool EstProfesseurDIdent(Cardinal AIdent) const noexcept { return FIdent == AIdent; }
  void ModifierIdentVLT(Cardinal AIdentVLT) noexcept { FIdentVLT = AIdentVLT; }
  // The base teacher of that ident when known, else the one of those names ignoring case and
  // accents; 0 when none.
  Cardinal GetNumeroArticleVLT() const;

  Cardinal FIdent;
  Cardinal FIdentVLT;
  String FNom;
  String FPrenom;
};

class TSessionConseilKRT {
 public:
  TSessionConseilKRT(Cardinal AIdent, const String& ALibelle, TDateTime ADateDebut, TDateTime ADateFin, Integer APlaceMn)
      : FIdent(AIdent), FLibelle(ALibelle), FDateDebut(ADateDebut), FDateFin(ADateFin), FPlaceMn(APlaceMn) {}
  bool EstSessionConseilDIdent(Cardinal AIdent) const noexcept { return FIdent == AIdent; }
  // Ignored when 0 or already there.
  void AddCours(Cardinal AIdentCours);
  bool DesDonneesSontATraiter() const noexcept { return FListeCours.Count() > 0; }

  Cardinal FIdent;
  String FLibelle;
  TDateTime FDateDebut;
  TDateTime FDateFin;
  // As the product gives it; the import does not use it.
  Integer FPlaceMn;
  TypeListeCardinal FListeCours;
};

class TCoursConseilKRT {
 public:
  TCoursConseilKRT(Cardinal AIdent, Integer APlaceMn, Integer ADureeMn)
      : FIdent(AIdent), FPlaceMn(APlaceMn), FDureeMn(ADureeMn) {}
  bool EstCoursConseilDIdent(Cardinal AIdent) const noexcept { return FIdent == AIdent; }
  // Each ignored when already there.
  void AddClasse(Cardinal AIdentClasse);
  void AddProfesseur(Cardinal AIdentProfesseur);

  Cardinal FIdent;
  // Minutes from midnight of the session's first day, and the length in minutes.
  Integer FPlaceMn;
  Integer FDureeMn;
  TypeListeCardinal FlisteClasses;
  TypeListeCardinal FListeProfesseurs;
};

class TImportConseilsDeClasseKRT {
 public:
  TImportConseilsDeClasseKRT() = default;
  TImportConseilsDeClasseKRT(const TImportConseilsDeClasseKRT&) = delete;
  TImportConseilsDeClasseKRT& operator=(const TImportConseilsDeClasseKRT&) = delete;

  // Filling, by the product's file reader and the class and teacher importers.
  void AddClasse(Cardinal AIdent, Cardinal AIdentVLT, const String& ALibelle);
  void AddProfesseur(Cardinal AIdent, Cardinal AIdentVLT, const String& ANom, const String& APrenom);
  // The first class (teacher) of that product ident learns its base ident; nothing when none.
  void ModifierClasse(Cardinal AIdent, Cardinal AIdentVLT);
  void ModifierProfesseur(Cardinal AIdent, Cardinal AIdentVLT);
  void AddSessionConseil(Cardinal AIdent, const String& ALibelle, TDateTime ADateDebut, TDateTime ADateFin,
                         Integer APlaceMn);
  void AddCoursALaSessionConseil(Cardinal AIdentSession, Cardinal AIdentCours);
  void AddCoursConseil(Cardinal AIdent, Integer APlaceMn, Integer ADureeMn);
  void AddClasseAuCoursConseil(Cardinal AIdentCours, Cardinal AIdentClasse);
  void AddProfesseurAuCoursConseil(Cardinal AIdentCours, Cardinal AIdentProfesseur);
  bool EstUnCoursConseil(Cardinal AIdentCours) const { return FListeIdentCoursConseil.Contient(AIdentCours); }

  // Creates, updates and deletes the council events of the current base.
  void Importer();

  // With AAffiche, true; otherwise whether the run imports councils: a build from the
  // timetabling product, or a recovery from it whose data holds the councils.
  static bool EstAutorise(bool AAffiche, Byte AGenre, TypeSetDonneeImportKRT ADonnees);
  // The same for the import under way.
  static bool EstAutorise(bool AAffiche) { return EstAutorise(AAffiche, GenreImportEnCours, DonneesImportSelectionnees); }

  const std::vector<std::unique_ptr<TSessionConseilKRT>>& Sessions() const noexcept { return FSessionsConseil; }
  const std::vector<std::unique_ptr<TCoursConseilKRT>>& CoursConseil() const noexcept { return FCoursConseil; }

 private:
  void ImporterCours(const TSessionConseilKRT& ASession, const TCoursConseilKRT& ACours);
  TCoursConseilKRT* CoursDIdent(Cardinal AIdent);

  std::vector<std::unique_ptr<TClasseKRT>> FClasses;
  std::vector<std::unique_ptr<TProfesseurKRT>> FProfesseurs;
  std::vector<std::unique_ptr<TSessionConseilKRT>> FSessionsConseil;
  std::vector<std::unique_ptr<TCoursConseilKRT>> FCoursConseil;
  TypeListeCardinal FListeIdentCoursConseil;
  TypeListeCardinal FAnciensEvenementConseil;
};

}  // namespace qv
