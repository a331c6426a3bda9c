// The text-import dialog without its window: the kind of data chosen among the product's
// importable tables, the file (opened read-only under a shared lock, its lines counted) or the
// clipboard's text, the field separator, the lines to skip, the multiple-values separator, the
// column mapping of the grid (FrameImportSelectionChamps.h), the saved import format read at
// start, saved and loaded, and the import itself with its report.
//
// The window (ui/screens/EcnNewImportASCII.h) shows what Options() answers, calls one step per
// handler, and runs the file choosers; the questions go through AfficherMessage. The import runs on
// the caller's thread under a wait window with an interrupt button: the whole run is one outer
// transaction level of the current base, committed at the end, rolled back whole when the
// operator interrupts it or an exception ends it. Everything but Importer works on the preview.
#pragma once

#include <functional>
#include <memory>

#include "core/base/Flux.h"
#include "core/base/ResourceString.h"
#include "imports/engine/ImportExportSauvegardeFormat.h"
#include "imports/product/VltImportExportBase.h"
#include "imports/screens/FrameImportSelectionChamps.h"

namespace qv {

QV_RESOURCESTRING(SImpTitreRapport, u"Rapport d'import")
QV_RESOURCESTRING(SImpTitreChoixFichier, u"Choisissez le fichier à importer")
QV_RESOURCESTRING(SImpFichiersFormat, u"Fichiers de format d'import")
QV_RESOURCESTRING(SImpFiltreFormat, u"%s (*.%s)|*.%s")
QV_RESOURCESTRING(SImpRemplacerFichier, u"Voulez-vous vraiment remplacer ce fichier ?")
QV_RESOURCESTRING(SImpEnregistrerAvantQuitter, u"Avant de quitter, voulez-vous enregistrer ce format d'import ?")
QV_RESOURCESTRING(SImpImportInterrompu, u"Import interrompu : la base n'a pas été modifiée.")
QV_RESOURCESTRING(SImpImportEnCours, u"Import en cours ...")

// The radio button that shows the field separator.
enum TypeSeparateurAffiche : Byte { saTab, saPointVirgule, saEspace, saVirgule, saAutre };

// What the dialog's option controls show.
struct TOptionsAfficheesImport {
  TypeSeparateurAffiche Separateur = saTab;
  String EditAutre;            // the separator, for saAutre
  String EditSeparateurListe;  // the multiple-values separator
  Boolean SauterLignes = false;
  Boolean SauterLignesActif = false;  // the file has more than one line
  Integer IndexLignesIgnorees = 0;    // "1" to "5": 0 to 4
  Boolean ComboLignesActif = false;
  Boolean ToutVisualiser = false;
  Boolean FermerApresImport = false;
  Boolean SeparateurListeVisible = false;
};

// What one import gave.
struct TBilanImportFiche {
  Boolean Lance = false;      // an import ran (a source and a table)
  Boolean Interrompu = false; // rolled back at the operator's request
  Boolean Fermer = false;     // the dialog closes
  String Rapport;
};

// How the dialog tells (AQuestion false: an information box) and asks (a yes-or-no question; the
// answer true for yes).
using TMessagerImport = std::function<Boolean(const String& AMessage, const String& ATitre, Boolean AQuestion)>;
// Through AfficherMessage.
Boolean MessagerImportParDefaut(const String& AMessage, const String& ATitre, Boolean AQuestion);

// What surrounds the run of an import (its transaction level begun, the rows, the commit or the
// rollback): the window of the served base runs it inside one network processing, so that its
// changes are stored and sent to the connected clients at the commit, as a request's.
using TEnveloppeImport = std::function<void(const std::function<void()>& AImport)>;

class TEtatImportDonnees {
 public:
  TEtatImportDonnees(Boolean AClipboard, TypeModeImportation AMode);
  ~TEtatImportDonnees();
  TEtatImportDonnees(const TEtatImportDonnees&) = delete;
  TEtatImportDonnees& operator=(const TEtatImportDonnees&) = delete;

  // The views, the first table of the context, and the format file (the session value, else
  // "DefautImport.xml" beside ANomFichierBase) read in silence: a missing or unreadable file
  // leaves the defaults.
  void InitialiserFiche(const String& ANomFichierBase);
  // The window shown: from the clipboard its text (the separator then Tab); not modified; the
  // grid built.
  void Afficher(const String& ATexteClipboard = {});
  TOptionsAfficheesImport Options() const;

  // A file chosen (empty: the chooser was cancelled); whether one is. A file that cannot be
  // opened or read is said in an information box and stays chosen, with no grid.
  Boolean ChoisirFichier(const String& ANom);
  void ChoisirTable(Integer APosition);
  void MettreAJourVisualisation(Boolean AReinitialiser);

  // The handlers.
  void ChoixTypeDonnees(Integer APosition);
  void ChangerSource(const String& ANom);
  // ATag: 9, 59, 32, 44, or 0 for "Autre" (then the edit's first character, when any).
  void ChoixSeparateur(Integer ATag, const String& AEditAutre);
  // Only while "Autre" is selected.
  void EditAutreChange(Boolean AAutreSelectionne, const String& ATexte);
  void ComboLignesIgnorees(Integer ANombre);
  void ChampsPremiereLigne(Boolean ACoche);
  void ToutVisualiser(Boolean ACoche);
  void FermerImport(Boolean ACoche);
  void SeparateurListe(const String& ATexte);

  // "Importer": the import run, its report shown under "Rapport d'import". An exception other
  // than the interrupt is raised again, the base rolled back.
  TBilanImportFiche Importer();
  // "Enregistrer" once the operator chose AFichier: the question when it replaces another
  // format's file; whether written.
  Boolean EnregistrerFormat(const String& AFichier);
  // "Charger" once the operator chose AFichier.
  void ChargerFormat(const String& AFichier);
  // On hiding: whether the operator wants the format saved first (modified, not cancelled).
  Boolean DemanderEnregistrement(Boolean AAnnule) const;

  // The format's name without folder and extension.
  String NomFormat() const;
  const String& FichierFormat() const { return FFichierFormat; }
  const String& Fichier() const { return FFichier; }
  // "Fichiers de format d'import (*.xml)|*.xml".
  static String FiltreFormat();
  Integer NbLignesFichier() const { return FNbLignes; }
  Boolean Modifie() const { return FModifie; }
  Boolean Clipboard() const { return FClipboard; }
  Boolean FichierOuvert() const { return FFlux != nullptr; }

  TViewImportBaseVLT& Vue() const { return *FVue; }
  TViewImportSimulationVLT& Apercu() const { return *FApercu; }
  TEtatFrameImportSelectionChamps& Frame() { return FFrame; }
  TCorrespondanceImport& CorrespondanceFormat() const { return *FCorrespondanceFormat; }
  TImportExportSauvegardeFormat& Format() { return FFormat; }
  void SetMessager(TMessagerImport AMessager) { FMessager = std::move(AMessager); }
  void SetEnveloppe(TEnveloppeImport AEnveloppe) { FEnveloppe = std::move(AEnveloppe); }

 private:
  void AjusterLignesIgnorees();
  TViewSourceImportTxt& Reglages() const { return *FApercu->GetViewSourceTxt(); }
  void Rafraichir() {
    FModifie = true;
    MettreAJourVisualisation(true);
  }

  void Informer(const String& AMessage, const String& ATitre = {}) const { FMessager(AMessage, ATitre, false); }
  Boolean Demander(const String& AQuestion) const { return FMessager(AQuestion, {}, true); }

  Boolean FClipboard;
  TypeModeImportation FMode;
  TMessagerImport FMessager = MessagerImportParDefaut;
  TEnveloppeImport FEnveloppe;
  std::unique_ptr<TViewImportBaseVLT> FVue;
  std::unique_ptr<TViewImportSimulationVLT> FApercu;
  std::unique_ptr<TCorrespondanceImport> FCorrespondanceFormat;
  TImportExportSauvegardeFormat FFormat;
  TEtatFrameImportSelectionChamps FFrame;
  Boolean FModifie = false;
  String FFichier;
  String FFichierFormat;
  String FTexteClipboard;
  std::unique_ptr<TFileStream> FFlux;
  Integer FNbLignes = 0;
};

}  // namespace qv
