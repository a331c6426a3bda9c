/*
 * Holds one entry per kind of export file and fills it from the files the operator picks. Valider
 * reads each file's head, finds the entry by document element and then has VerifierCoherence
 * compute the two coherence flags. Retirer and Reinitialiser empty entries and compute the flags
 * again, while ImportPossible only reads them. ControlerImport and FichiersChoisis use the entries
 * once the choice is made. Folders unpacked on the way are kept until the destructor, because
 * entries filled from an archive point into them.
 */
#include "imports/national/sconet/SelectionFichiersSconet.h"

#include <filesystem>
#include <utility>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "imports/national/sconet/BaseDbXMLSconet.h"
#include "imports/national/sconet/FichiersXMLSconet.h"

namespace qv {

namespace {

// The result keeps its dot, and a name without extension gives an empty text, which matches
// neither accepted form.
String ExtensionMajuscule(const String& AChemin) {
  return MajusculesFr(String(std::filesystem::path(StringVersUtf8(AChemin)).extension().u16string()));
}

// Only what a chosen file brought is cleared. The document element and the test settings describe
// the kind itself and must stay, or the entry could not be found and filled again.
void Deselectionner(TFichierXMLSconet& AFichier) {
  AFichier.FAImporter = false;
  AFichier.FChemin.clear();
  AFichier.FCheminZIP.clear();
  AFichier.FUAJ.clear();
  AFichier.FDateExport = 0;
}

}  // namespace

// The entries are made once by the constructor and never removed, so the bare pointers Fichier
// returns stay valid as long as the selection lives.
struct TSelectionFichiersSconet::TDonnees {
  TExtractionArchiveSconet Extraire;
  std::vector<std::unique_ptr<TFichierXMLSconet>> Fichiers;
  std::vector<String> Dossiers;
  // The kind of that document element (exactly); nil when none.
  TFichierXMLSconet* Fichier(const String& ARacine) const {
    for (const auto& K : Fichiers)
      if (K->FNoeudRacine == ARacine) return K.get();
    return nullptr;
  }
};

TSelectionFichiersSconet::TSelectionFichiersSconet(TExtractionArchiveSconet AExtraire) : F(std::make_unique<TDonnees>()) {
  F->Extraire = std::move(AExtraire);
  // This order is also the order of the rows and of the coherence check, where the first chosen
  // kind that is compared becomes the reference.
  F->Fichiers.push_back(std::make_unique<TFichierXMLSconetEleve>());
  F->Fichiers.push_back(std::make_unique<TFichierXMLSconetResponsable>());
  F->Fichiers.push_back(std::make_unique<TFichierXMLSconetStructures>());
  F->Fichiers.push_back(std::make_unique<TFichierXMLSconetNomenclature>());
  F->Fichiers.push_back(std::make_unique<TFichierXMLSconetCommun>());
  F->Fichiers.push_back(std::make_unique<TFichierXMLSconetEtablissement>());
  F->Fichiers.push_back(std::make_unique<TFichierXMLSconetGeographie>());
}

TSelectionFichiersSconet::~TSelectionFichiersSconet() {
  for (const String& D : F->Dossiers) {
    // No exception may leave a destructor, and a folder that cannot be deleted must not keep the
    // following ones from being tried.
    try {
      if (TDirectory::Exists(D)) TDirectory::Delete(D, true);
    } catch (...) {
    }
  }
}

std::vector<TLigneFichierSconet> TSelectionFichiersSconet::Lignes() const {
  std::vector<TLigneFichierSconet> R;
  for (const auto& K : F->Fichiers) R.push_back(Ligne(K->FNoeudRacine));
  return R;
}

TLigneFichierSconet TSelectionFichiersSconet::Ligne(const String& ARacine) const {
  TLigneFichierSconet L;
  const TFichierXMLSconet* K = F->Fichier(ARacine);
  if (!K) return L;
  L.Racine = K->FNoeudRacine;
  L.Choisi = K->FAImporter;
  L.Chemin = K->FChemin;
  L.CheminZIP = K->FCheminZIP;
  L.DateExport = K->FDateExport;
  L.UAJ = K->FUAJ;
  L.TestCoherence = K->FTestCoherence;
  return L;
}

String TSelectionFichiersSconet::Valider(const std::vector<String>& AChemins, String& AMessageArchive) {
  AMessageArchive.clear();
  String Retour;
  const auto Ajouter = [&](const String& AMessage) {
    if (!Retour.empty()) Retour += u"\r\n";
    Retour += AMessage;
  };
  std::vector<TFichierXMLSconet*> Genres;
  for (const auto& K : F->Fichiers) Genres.push_back(K.get());
  Boolean Reconnu = false;
  Boolean AdressesManquantes = false;
  for (const String& Choisi : AChemins) {
    try {
      const String Extension = ExtensionMajuscule(Choisi);
      if (Extension != u".XML" && Extension != u".ZIP") continue;
      String Xml = Choisi;
      if (Extension == u".ZIP") {
        String Dossier, Message;
        const Boolean Extrait = F->Extraire && F->Extraire(Choisi, Dossier, Xml, Message);
        // Recorded before the result is tested, so that a folder made by an extraction that then
        // failed is deleted too.
        if (!Dossier.empty()) F->Dossiers.push_back(Dossier);
        if (!Extrait) {
          // Each refused archive overwrites the message, so the last one's remains.
          AMessageArchive = Message;
          continue;
        }
      }
      String Message;
      TInfosFichierSconet Infos;
      if (!TBaseDbXMLSconet::LireInfosFichier(Xml, Genres, nullptr, Message, Infos) || Infos.Racine.empty()) continue;
      TFichierXMLSconet* Genre = F->Fichier(Infos.Racine);
      if (!Genre) continue;
      // Set before the address test: a guardians' file turned away below still leads to the
      // coherence check of the files already chosen.
      Reconnu = true;
      if (Genre->FTestPresenceAdresse && !Infos.PresenceAdresse) {
        AdressesManquantes = true;
        continue;
      }
      Genre->FChemin = Xml;
      // The picked path is stored for a plain XML file too, where it equals FChemin.
      // FichiersChoisis can thus return this field for both forms.
      Genre->FCheminZIP = Choisi;
      Genre->FAImporter = true;
      Genre->FDateExport = Infos.DateExport;
      Genre->FUAJ = Infos.UAJ;
    } catch (...) {
      // An exception ends the loop, so the files after this one are not read. Those accepted
      // before it stay chosen, and the address and coherence messages below are still added.
      Ajouter(Texte(SSconetXMLNonValide));
      break;
    }
  }
  if (AdressesManquantes) Ajouter(Texte(SSconetAdressesObligatoires));
  if (Reconnu) {
    const String Coherence = VerifierCoherence(true);
    if (!Coherence.empty()) Ajouter(Coherence);
  }
  return Retour;
}

String TSelectionFichiersSconet::VerifierCoherence(Boolean AAvecMessage) {
  // Both flags are computed afresh on each call, so with no compared file, or a single one, they
  // end up false.
  FEtablissementsDifferents = false;
  FDatesDifferentes = false;
  const TFichierXMLSconet* Reference = nullptr;
  for (const auto& K : F->Fichiers) {
    if (!K->FAImporter || !K->FTestCoherence) continue;
    if (!Reference) {
      Reference = K.get();
      continue;
    }
    // Comparing with one reference is enough, since files that all equal it equal each other. Both
    // codes are normalised, so a difference in writing alone does not count as another
    // establishment.
    if (TBaseDbXMLSconet::NormaliserUAJ(K->FUAJ) != TBaseDbXMLSconet::NormaliserUAJ(Reference->FUAJ))
      FEtablissementsDifferents = true;
    if (K->FDateExport != Reference->FDateExport) FDatesDifferentes = true;
  }
  String Message;
  // Callers that want no text still get the flags updated.
  if (!AAvecMessage) return Message;
  if (FEtablissementsDifferents) Message += Texte(SSconetMemeEtablissement);
  if (FDatesDifferentes) {
    if (!Message.empty()) Message += u"\r\n";
    Message += Texte(SSconetMemeDateExport);
  }
  return Message;
}

Boolean TSelectionFichiersSconet::ImportPossible(Boolean ANouveauxEleves, Boolean AMiseAJour) const {
  // The flags are those of the last VerifierCoherence, so whatever changes an entry must call it
  // again. Whether the students' file is chosen is left to ControlerImport.
  return !FEtablissementsDifferents && !FDatesDifferentes && (ANouveauxEleves || AMiseAJour);
}

Boolean TSelectionFichiersSconet::ReinitialisationPossible() const {
  for (const auto& K : F->Fichiers)
    if (K->FAImporter) return true;
  return false;
}

Boolean TSelectionFichiersSconet::Retirer(const String& ARacine) {
  TFichierXMLSconet* K = F->Fichier(ARacine);
  if (!K || !K->FAImporter) return false;
  Deselectionner(*K);
  // The entry removed may have been the reference or the one that differed. With dates A, A and B,
  // removing B clears the date flag.
  VerifierCoherence();
  return true;
}

void TSelectionFichiersSconet::Reinitialiser() {
  for (const auto& K : F->Fichiers) Deselectionner(*K);
  VerifierCoherence();
}

Boolean TSelectionFichiersSconet::ControlerImport(String& AMessage) const {
  AMessage.clear();
  // The students' file is tested first, so its message is the one given when another chosen file
  // has disappeared as well.
  const TFichierXMLSconet* Eleves = F->Fichier(u"BEE_ELEVES");
  if (!Eleves || !Eleves->FAImporter) {
    AMessage = Texte(SSconetElevesObligatoires);
    return false;
  }
  for (const auto& K : F->Fichiers)
    if (K->FAImporter && !TFile::Exists(K->FChemin)) {
      AMessage = Texte(SSconetFichierInexistant, {K->FChemin});
      return false;
    }
  return true;
}

std::vector<std::pair<String, String>> TSelectionFichiersSconet::FichiersChoisis() const {
  std::vector<std::pair<String, String>> R;
  for (const auto& K : F->Fichiers)
    if (K->FAImporter) R.emplace_back(K->FNoeudRacine, K->FCheminZIP.empty() ? K->FChemin : K->FCheminZIP);
  return R;
}

}  // namespace qv
