// The event journals: what an administrator must be able to review (backups, archives, base
// errors, analyses, anti-virus checks, security changes), recorded at once in the HTML journal
// file and in the system's journal through one facade published in the extension dictionary.
//
//   GetJournauxEvenements()->AjouterEvenement(u"Sauvegarde", Texte(SPrioriteInformations),
//                                             u"Sauvegarde effectuée", NomFichier, 1);
#pragma once

#include "core/base/Flux.h"
#include "core/base/Interface.h"
#include "core/base/Types.h"

namespace qv {

// One journal.
struct IJournalEvenements : virtual IInterface {
  static constexpr TGUID IID = GUID("{BE4C30A3-9420-45EA-9283-8518D5A630CE}");
  // Records an event; never raises.
  virtual void AjouterEvenement(const String& ACategorie, const String& APriorite, const String& AInfos,
                                const String& ADetail, Cardinal ANiveau) = 0;
  virtual void DeclarerCategorie(const String& AIdent, const String& ANom, const String& ADescription,
                                 Boolean AObligatoire, Cardinal ANiveauActivationMax, Cardinal ANiveauActivation) = 0;
  // Shows the journal to the user.
  virtual void Afficher() = 0;
  virtual void SetNiveauActivation(const String& AIdent, Cardinal ANiveau) = 0;
};

// A journal kept in a file.
struct IJournalEvenementsFichier : virtual IJournalEvenements {
  static constexpr TGUID IID = GUID("{EA277627-289A-4434-93DA-8AB7513BAA7A}");
  virtual String GetNomFichier() = 0;
  // The open stream of the file, owned by the journal; nullptr before the first write.
  virtual TStream* GetFlux() = 0;
  virtual Cardinal GetNbSauvegardes() = 0;
  virtual void SetNbSauvegardes(Cardinal ANombre) = 0;
};

// The facade: every call goes to both journals. Journal index 0 is the file journal, 1 the
// system's journal.
struct IJournauxEvenements : virtual IInterface {
  static constexpr TGUID IID = GUID("{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}");
  virtual void Initialiser() = 0;
  virtual void AjouterEvenement(const String& ACategorie, const String& APriorite, const String& AInfos,
                                const String& ADetail, Cardinal ANiveau) = 0;
  virtual void DeclarerCategorie(const String& AIdent, const String& ANom, const String& ADescription,
                                 Boolean AObligatoire, Cardinal ANiveauActivationMax, Cardinal ANiveauActivation) = 0;
  virtual void SetNiveauActivation(const String& AIdent, Cardinal ANiveau) = 0;
  virtual void SetActif(Integer AIndex, Boolean AActif) = 0;
  virtual TRef<IJournalEvenements> GetJournal(Integer AIndex) = 0;
  virtual String GetNomFichier(Integer AIndex) = 0;
  virtual TStream* GetFlux(Integer AIndex) = 0;
  virtual void Afficher(Integer AIndex) = 0;
};

constexpr Integer JOURNAL_FICHIER = 0;
constexpr Integer JOURNAL_SYSTEME = 1;

}  // namespace qv
