/*
 * Walks a folder tree for files whose names match a mask, lists them, and opens, renames or
 * deletes the one chosen. FLignes is the shared result: Rechercher fills it, the list draws from
 * it, and sorting, renaming and deleting change it and then call Afficher. Methods take a rank in
 * FLignes, which is the list row minus one because of the title row. The search runs on the
 * interface thread and can be stopped because it calls Ceder before each folder. Questions,
 * messages, opening and protection go through function members that the constructor sets and that
 * can be replaced.
 */
#include "ui/screens/EcnRech.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPainter>
#include <algorithm>
#include <filesystem>
#include <fnmatch.h>
#include <sys/stat.h>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVPath.h"
#include "admin/VltZipAbrevia.h"
#include "admin/hosting/AdminGestionBase.h"
#include "store/ListeNetBases.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/TexteQt.h"

namespace qv {

namespace {

namespace fs = std::filesystem;

// A mask offered in the combo, with the label shown after it.
struct TTypeRecherche {
  const char16_t *Masque, *Libelle;
};
// The order matters: ChoisirType uses the combo's index here and recognises the compacted bases by
// index 4.
constexpr TTypeRecherche CTypesBases[] = {{u"*.vlt", u"(bases VELTRAC)"},
                                          {u"*.bak", u"(copies de secours)"},
                                          {u"*.sauv", u"(sauvegardes automatiques)"},
                                          {u"*.arch", u"(Archivages)"},
                                          {u"*.zip", u"(bases compactées)"}};

fs::path CheminFs(const String& A) { return fs::path(StringVersUtf8(A)); }

// Uses lstat, so the date is that of the entry itself, and gives 0 when it cannot be read. The
// result counts days, with the time as a fraction: an st_mtime of 129600 seconds gives
// UnixDateDelta + 1.5.
TDateTime DateDe(const fs::directory_entry& E) {
  struct stat S {};
  if (::lstat(E.path().c_str(), &S) != 0) return 0;
  return UnixDateDelta + double(S.st_mtime) / 86400.0;
}

// The mask must cover the whole name and case is ignored: "*.vlt" accepts "BASE.VLT" but not
// "base.vlt.old".
bool CorrespondAuMasque(const std::string& ANom, const std::string& AMasque) {
  return ::fnmatch(AMasque.c_str(), ANom.c_str(), FNM_CASEFOLD) == 0;
}

}  // namespace

// Builds one window for two uses. ABases selects the starting mask, the preset types and the open
// button's caption; the open button starts disabled and is enabled by selecting a line with an
// accepted extension.
TRechercheFichiers::TRechercheFichiers(bool ABases, QWidget* AParent) : TFicheModale(AParent), FBases(ABases) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetClientWidth(620);
  SetClientHeight(400);
  QWidget* C = Client();
  Lecteur = new TQVbsSkinShellDriveComboBox(C);
  Lecteur->setGeometry(8, 28, 150, 21);
  ComboRech = new TQVbsSkinComboBox(C);
  ComboRech->setGeometry(166, 28, 250, 21);
  ComboRech->setEditable(true);
  EditNom = ComboRech->lineEdit();
  BtnRechercher = new TQVbsSkinButton(C);
  BtnRechercher->SetCaption(u"Rec&hercher");
  BtnRechercher->setGeometry(424, 26, 90, 25);
  BtnArreter = new TQVbsSkinButton(C);
  BtnArreter->SetCaption(u"Arr&êter");
  BtnArreter->setGeometry(522, 26, 90, 25);
  BtnArreter->setEnabled(false);
  ListeRecherche = new TKrTStringList(C);
  ListeRecherche->setGeometry(8, 58, 604, 270);
  ListeRecherche->SetColCount(3);
  ListeRecherche->SetFixedCols(0);
  ListeRecherche->SetFixedRows(1);
  ListeRecherche->SetColWidths(0, 180);
  ListeRecherche->SetColWidths(1, 300);
  ListeRecherche->SetColWidths(2, 110);
  ListeRecherche->OnDrawCell = [this](TKrTCustomAbstractList* L, int ACol, int ARow, QRect& ARect, TListKrTDrawState) {
    static const char* const Titres[] = {"Nom", "Dossier", "Modifié le"};
    QString T;
    if (ARow == 0) {
      T = QString::fromUtf8(Titres[ACol]);
    } else if (ARow - 1 < int(FLignes.size())) {
      const TypeLigne& Ligne = FLignes[size_t(ARow - 1)];
      // Reverses DateDe: the days since the Unix epoch are turned back into seconds, then shown in
      // local time. Rows beyond FLignes keep an empty text.
      T = ACol == 0 ? VersQString(Ligne.Nom) : ACol == 1 ? VersQString(Ligne.Dossier) : QDateTime::fromSecsSinceEpoch(qint64((Ligne.DateModif - UnixDateDelta) * 86400.0)).toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    }
    EcrireTexteDansRectangle(*L->Canvas(), ARect.adjusted(2, 0, -2, 0), T, DT_VCENTER);
  };
  LabelStatut = new QLabel(C);
  LabelStatut->setGeometry(8, 334, 604, 18);
  BtnOuvrirFichier = new TQVbsSkinButton(C);
  BtnOuvrirFichier->setGeometry(330, 368, 190, 25);
  BtnOuvrirFichier->setEnabled(false);
  BtnAnnuler = new TQVbsSkinButton(C);
  BtnAnnuler->SetCaption(u"Annuler");
  BtnAnnuler->setGeometry(528, 368, 84, 25);
  BtnAnnuler->OnClick = [this](TQVbsSkinButton*) { FermerAvec(mrCancel); };

  if (FBases) {
    for (const TTypeRecherche& T : CTypesBases) ComboRech->addItem(VersQString(String(T.Masque) + u" " + T.Libelle));
    EditNom->setText(QStringLiteral("*.vlt"));
    BtnOuvrirFichier->SetCaption(u"Ouvrir la base sélectionnée");
  } else {
    EditNom->setText(QStringLiteral("*.txt"));
    BtnOuvrirFichier->SetCaption(u"Importer le fichier sélectionné");
  }
  // Picking an entry puts its full text, mask and label, in the edit field; ChoisirType then
  // leaves the mask alone there.
  QObject::connect(ComboRech, QOverload<int>::of(&QComboBox::activated), ComboRech, [this](int I) { ChoisirType(I); });
  // Once the mask is edited the listed lines may no longer answer it, so a line has to be selected
  // again before opening. An empty mask cannot be searched.
  QObject::connect(EditNom, &QLineEdit::textEdited, EditNom, [this] {
    BtnOuvrirFichier->setEnabled(false);
    BtnRechercher->setEnabled(!EditNom->text().isEmpty());
    ActualiserTitre();
  });
  QObject::connect(Lecteur, QOverload<int>::of(&QComboBox::currentIndexChanged), Lecteur, [this] {
    BtnOuvrirFichier->setEnabled(false);
    ActualiserTitre();
  });
  BtnRechercher->OnClick = [this](TQVbsSkinButton*) { Rechercher(); };
  BtnArreter->OnClick = [this](TQVbsSkinButton*) { Arreter(); };
  BtnOuvrirFichier->OnClick = [this](TQVbsSkinButton*) {
    // Row to rank: the title row gives -1, which Ouvrir refuses. The window closes only when the
    // opening succeeded.
    if (Ouvrir(ListeRecherche->Courant().Y - 1)) FermerAvec(mrOk);
  };
  ListeRecherche->OnSelectCell = [this](TKrTCustomAbstractList*, int, int ARow, bool& APeut) {
    APeut = true;
    if (ARow < 1 || ARow - 1 >= int(FLignes.size())) return;
    // The extension is lowered first, so "Base.VLT" enables the button as "base.vlt" does.
    const String Ext = MinusculesAscii(ExtractFileExt(FLignes[size_t(ARow - 1)].Nom));
    BtnOuvrirFichier->setEnabled(FBases ? (Ext == u".vlt" || Ext == u".bak" || Ext == u".sauv" || Ext == u".arch" || Ext == u".zip")
                                        : Ext == u".txt");
  };
  Confirmer = [](const String& AQuestion) {
    return AfficherMessage(true, AQuestion, u"", GBM_Confirmation, BM_Oui | BM_Non) == mrYes;
  };
  Signaler = [](const String& AMessage) { AfficherMessage(true, AMessage, u"", GBM_Information, 0); };
  Ceder = [] { QCoreApplication::processEvents(); };
  OuvrirBase = [](const String& AFichier) {
    TAdminServeurGestionBase Admin;
    return Admin.OuvrirBase(AFichier, {});
  };
  // The compacted base unzipped beside the zip by the checked restore (every entry checked and
  // staged first, a replaced file kept as ".bak"); never in a folder where a loaded base lives.
  RestaurerZip = [this](const String& AZip) {
    TListeNetBases& Liste = GetListeBases();
    const String Dossier = IncludeTrailingPathDelimiter(ExtractFilePath(AZip));
    // Each loaded base's file name is tried in the zip's folder; if that path is a loaded base's
    // file, the base lives there and unzipping could write over files in use.
    for (Integer N = 0; N <= Liste.Nombre(); ++N)
      if (Liste.NetBaseChargee(N) && EstProtege && EstProtege(Dossier + Liste.NomFichierNetBase(N))) {
        Signaler(u"Une base chargée se trouve dans ce dossier : la base compactée n'y est pas récupérée.");
        return String();
      }
    String Base;
    try {
      // A refusal and a failure both end in an empty name, which Ouvrir takes as "nothing to
      // open". Only a raised exception is reported with its message.
      if (!TUtilitaireZipAb::DecompresserFichierDastrel(AZip, Base)) Base.clear();
    } catch (const Exception& E) {
      Signaler(E.Message());
      Base.clear();
    }
    return Base;
  };
  EstProtege = &EstFichierDeBaseChargee;
  ActualiserTitre();
}

void TRechercheFichiers::ActualiserTitre() {
  SetCaption(String(FBases ? u"Rechercher : Bases nommées " : u"Rechercher : Fichiers d'appréciations nommés ") +
             DepuisQString(EditNom->text()) + u" (" + DepuisQString(Lecteur->Lecteur()) + u")");
}

// Has no effect outside the bases mode, where there are no presets. setText does not fire
// textEdited, so the open button and the title are updated here by hand.
void TRechercheFichiers::ChoisirType(int AIndex) {
  if (!FBases || AIndex < 0 || AIndex >= int(std::size(CTypesBases))) return;
  EditNom->setText(VersQString(CTypesBases[AIndex].Masque));
  BtnOuvrirFichier->setEnabled(false);
  FZip = AIndex == 4;
  BtnOuvrirFichier->SetCaption(FZip ? u"Récupérer la base compactée" : u"Ouvrir la base sélectionnée");
  ActualiserTitre();
}

void TRechercheFichiers::Rechercher(const String& ARacine) {
  String Masque = DepuisQString(EditNom->text());
  // A mask without a dot is taken as a base's name: "lycee" becomes "lycee.vlt".
  if (Masque.find(u'.') == String::npos) Masque += u".vlt";
  const std::string M = StringVersUtf8(Masque);
  const String Racine = ARacine.empty() ? DepuisQString(Lecteur->Lecteur()) : ARacine;
  FLignes.clear();
  FDossiers = 0;
  FArret = false;
  BtnArreter->setEnabled(true);
  BtnRechercher->setEnabled(false);
  // The walk goes level by level: Niveau holds the folders of the current depth and Suivant
  // collects their subfolders. With A and B under the root and C under A, the levels are root,
  // then A and B, then C, and FDossiers ends at 4.
  std::vector<fs::path> Niveau{CheminFs(Racine)}, Suivant;
  while (!Niveau.empty() && !FArret) {
    Suivant.clear();
    for (const fs::path& D : Niveau) {
      // Lets pending events run, which is how a click on the stop button can set FArret; the flag
      // is therefore tested right after. A stop takes effect between two folders, not within one.
      if (Ceder) Ceder();
      if (FArret) break;
      ++FDossiers;
      std::error_code Err;
      // A folder that cannot be opened is counted but adds no line, and an error while advancing
      // ends that folder only; the search goes on with the next.
      fs::directory_iterator It(D, fs::directory_options::skip_permission_denied, Err);
      for (; !Err && It != fs::directory_iterator(); It.increment(Err)) {
        const fs::directory_entry& E = *It;
        std::error_code E2;
        // The link itself is what is looked at: never followed.
        const fs::file_status S = E.symlink_status(E2);
        // Skipping links also keeps the walk finite, since a link to a parent folder would
        // otherwise be entered again and again.
        if (E2 || fs::is_symlink(S)) continue;
        if (fs::is_directory(S)) {
          Suivant.push_back(E.path());
        } else if (fs::is_regular_file(S) && CorrespondAuMasque(E.path().filename().string(), M)) {
          TypeLigne L;
          L.Nom = Utf8VersString(E.path().filename().string());
          L.Dossier = Utf8VersString(D.string());
          L.DateModif = DateDe(E);
          FLignes.push_back(std::move(L));
        }
      }
    }
    std::swap(Niveau, Suivant);
  }
  BtnArreter->setEnabled(false);
  BtnRechercher->setEnabled(true);
  // A stopped search keeps the files found so far; only the wording of the status changes.
  LabelStatut->setText(QStringLiteral("%1 fichier(s) trouvés sur %2 %3")
                           .arg(FLignes.size())
                           .arg(FDossiers)
                           .arg(FArret ? QStringLiteral("dossiers parcourus (recherche stoppée...)")
                                       : QStringLiteral("dossiers parcourus.")));
  Afficher();
}

void TRechercheFichiers::Afficher() {
  // One row more than the files, for the titles: three files make four rows, and an empty result
  // leaves the titles alone.
  ListeRecherche->SetRowCount(1 + int(FLignes.size()));
  ListeRecherche->update();
}

// The sort is stable, so criteria can be chained: by name and then by folder leaves the names in
// order within each folder. Dates go from newest to oldest.
void TRechercheFichiers::Trier(int AColonne) {
  std::stable_sort(FLignes.begin(), FLignes.end(), [AColonne](const TypeLigne& A, const TypeLigne& B) {
    switch (AColonne) {
      case 0: return A.Nom < B.Nom;
      case 1: return A.Dossier < B.Dossier;
      case 2: return A.DateModif > B.DateModif;
      case 3: return A.NbAbsences < B.NbAbsences;
      case 4: return A.NbAppreciations < B.NbAppreciations;
      default: return A.NbNotes < B.NbNotes;
    }
  });
  Afficher();
}

// The rank must be valid: at() throws otherwise, which is why the methods here check it before
// calling.
String TRechercheFichiers::Chemin(Integer ARang) const {
  const TypeLigne& L = FLignes.at(size_t(ARang));
  return IncludeTrailingPathDelimiter(L.Dossier) + L.Nom;
}

// Both paths are made canonical before comparing, so that "/data/x/../b.vlt" or a path through a
// linked folder is recognised as "/data/b.vlt".
bool TRechercheFichiers::EstFichierDeBaseChargee(const String& AChemin) {
  TListeNetBases& Liste = GetListeBases();
  std::error_code E;
  const fs::path Cible = fs::weakly_canonical(CheminFs(AChemin), E);
  for (Integer N = 0; N <= Liste.Nombre(); ++N) {
    if (!Liste.NetBaseChargee(N)) continue;
    std::error_code E2;
    if (fs::weakly_canonical(CheminFs(Liste.RepertoireNetBase(N) + Liste.NomFichierNetBase(N)), E2) == Cible) return true;
  }
  return false;
}

// The protection is tested before the question, so the user is not asked about a file that will be
// refused. The line goes away only if the file was really removed.
bool TRechercheFichiers::Supprimer(Integer ARang) {
  if (ARang < 0 || ARang >= Integer(FLignes.size())) return false;
  const String C = Chemin(ARang);
  if (EstProtege && EstProtege(C)) {
    Signaler(u"Ce fichier est celui d'une base chargée : il ne peut pas être supprimé.");
    return false;
  }
  if (!Confirmer(u"Voulez-vous vraiment supprimer ce fichier ?\n" + C)) return false;
  std::error_code E;
  if (!fs::remove(CheminFs(C), E)) return false;
  FLignes.erase(FLignes.begin() + ARang);
  Afficher();
  return true;
}

bool TRechercheFichiers::Renommer(Integer ARang, const String& ANouveauNom) {
  if (ARang < 0 || ARang >= Integer(FLignes.size())) return false;
  const String Ancien = Chemin(ARang);
  const String Nom = String(Trim(ANouveauNom));
  const String Nouveau = IncludeTrailingPathDelimiter(FLignes[size_t(ARang)].Dossier) + Nom;
  // The new name must stay a plain name: with a separator, "." or ".." the file would leave its
  // folder, while the line keeps its Dossier and would then give a wrong path.
  if (Nom.empty() || Nom == u"." || Nom == u".." || Nom.find(u'/') != String::npos || Nom.find(u'\\') != String::npos) {
    Signaler(u"Erreur de renommage de fichier");
    return false;
  }
  if (EstProtege && EstProtege(Ancien)) {
    Signaler(u"Ce fichier est celui d'une base chargée : il ne peut pas être renommé.");
    return false;
  }
  if (!Confirmer(u"Désirez-vous vraiment remplacer le nom du fichier\n" + Ancien + u" par \n" + Nouveau)) return false;
  std::error_code E;
  // Checked beforehand because a rename on this kind of system silently replaces an existing
  // target file.
  if (fs::exists(CheminFs(Nouveau), E)) {
    Signaler(u"Erreur de renommage de fichier");
    return false;
  }
  fs::rename(CheminFs(Ancien), CheminFs(Nouveau), E);
  if (E) {
    Signaler(u"Erreur de renommage de fichier");
    return false;
  }
  // Only the name changes and the line keeps its place, even if the list had been sorted by name.
  FLignes[size_t(ARang)].Nom = Nom;
  Afficher();
  return true;
}

bool TRechercheFichiers::Ouvrir(Integer ARang) {
  if (ARang < 0 || ARang >= Integer(FLignes.size())) return false;
  if (!FBases) {
    BtnAnnuler->SetCaption(u"Fermer");
    BtnOuvrirFichier->setEnabled(false);
    return false;
  }
  String F = Chemin(ARang);
  if (MinusculesAscii(ExtractFileExt(F)) == u".zip") {
    // A compacted base is restored first and the resulting file is opened like any other. An empty
    // name stops here and leaves the window open.
    F = RestaurerZip ? RestaurerZip(F) : String();
    if (F.empty()) return false;
  }
  return OuvrirBase && OuvrirBase(F);
}

void AfficherRechercheFichiers(bool ABases) {
  // Owned here and freed when the modal loop ends; the skin is applied before the window is shown.
  const std::unique_ptr<TRechercheFichiers> Fiche(new TRechercheFichiers(ABases));
  AppliquerSkinFiche(*Fiche, 1);
  Fiche->ShowModal();
}

}  // namespace qv
