// The administration journal: every administration action writes an event (category, status,
// message, date) into an XML file, rotated into numbered archives, and read back filtered by
// category.
//
// Files, in the folder "JournauxAdmin" of the data folder: the live journal "JournalAdmin.xml",
// the archives "JournalAdmin_1.xml", "JournalAdmin_2.xml" ... Every file is UTF-8 with the
// declaration <?xml version="1.0" encoding="UTF-8"?>, not indented.
//
//   Live journal                              Archive
//   <ROOT>                                    <ROOT>
//     <NBEVENTS>counter</NBEVENTS>              <EVENTS>...</EVENTS>
//     <JOURNAUXPRECEDENTS>                    </ROOT>
//       <JOURNAL>JournalAdmin_2.xml</JOURNAL>   (newest archive first)
//       <JOURNAL>JournalAdmin_1.xml</JOURNAL>
//     </JOURNAUXPRECEDENTS>
//     <EVENTS>                                  (oldest first)
//       <EVENT><CATEGORIE>HIST</CATEGORIE><STATUT>0</STATUT><MESSAGE>text</MESSAGE>
//              <DATE>2012-09-03T08:05:00</DATE></EVENT>
//     </EVENTS>
//   </ROOT>
//
// The 1,000th counted event archives the 501 oldest events into the first free archive number
// (1 to 10,000; none free: nothing is archived and the next event tries again), leaves the
// counter at 499 and lists the archive first.
//
// GetJournal answers <ROOT><JOURNALPRECEDENT>true|false</JOURNALPRECEDENT>
// <JOURNALSUIVANT>true|false</JOURNALSUIVANT><EVENTS>copies of the selected events</EVENTS></ROOT>.
#pragma once

#include <optional>
#include <vector>

#include "core/base/ResourceString.h"
#include "core/config/I_PersistanceParametresApplicatif.h"
#include "core/config/Xml.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

QV_RESOURCESTRING(SRedemarrageServeur, u"Redémarrage du serveur")

struct IAdminJournalEvenement : virtual IInterface {
  static constexpr TGUID IID = GUID("{24A6FF4A-5EB8-4B68-8A9A-7972CABB2CAF}");
  // Never raises: the action that logs never fails because of the journal.
  virtual void AjouterEvenement(const String& ACategorie, Integer AStatut, const String& AMessage) = 0;
  // Journal 0 is the live one, n an archive (1 the newest); empty for any failure.
  virtual String GetJournal(const std::vector<String>& ACategories, Cardinal ANumeroJournal) = 0;
  // "<*" + text + "*>".
  virtual String MarquerTexte(const String& ATexte) = 0;
};

class TAdminServeurJournalEvenement : public TObjetInterfacable, public virtual IAdminJournalEvenement {
  QV_INTERFACES(TObjetInterfacable, IAdminJournalEvenement)
 public:
  static constexpr Integer CNombreMaxEvenements = 1000;
  static constexpr Integer CNombreEvenementsArchives = 501;
  static constexpr Integer CNumeroMaxArchive = 10000;

  // Opens the journal (ARepertoire empty: "JournauxAdmin" in the data folder), then writes the
  // event "Redémarrage du serveur".
  explicit TAdminServeurJournalEvenement(bool ALiberationAutomatique, const String& ARepertoire = {});

  void AjouterEvenement(const String& ACategorie, Integer AStatut, const String& AMessage) override;
  String GetJournal(const std::vector<String>& ACategories, Cardinal ANumeroJournal) override;
  String MarquerTexte(const String& ATexte) override { return u"<*" + ATexte + u"*>"; }

  const String& Fichier() const { return FFichier; }
  const String& Repertoire() const { return FRepertoire; }

 private:
  void InitialiserJournal();
  void EnregistrerJournal();
  void ArchiverJournal();
  // Journal n exists: 0 always, n when its JOURNAL entry names an existing file.
  bool JournalExiste(const TNoeudXml& APrecedents, Cardinal ANumero) const;

  String FRepertoireDemande;
  std::optional<TDocumentXml> FDocument;
  TNoeudXml FEvenements;
  TNoeudXml FNbEvenements;
  String FFichier;
  String FRepertoire;
};

// The published journal, nil when none.
TRef<IAdminJournalEvenement> GetAdminJournalEvenement();

}  // namespace qv
