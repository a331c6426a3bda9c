#include "ui/screens/FicheGestionProfilsMessagerie.h"


#include "core/base/Format.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/QVMessages.h"

namespace qv {

namespace {

bool MemesParametresServeur(const TypeParametresSmtp& A, const TypeParametresSmtp& B) {
  return A.NomServeur == B.NomServeur && A.PortIpServeur == B.PortIpServeur &&
         A.AvecAuthentification == B.AvecAuthentification && A.Identifiant == B.Identifiant &&
         A.MotDePasse == B.MotDePasse && A.TLSImplicite == B.TLSImplicite && A.IgnorerStartTls == B.IgnorerStartTls &&
         A.TimeOut == B.TimeOut;
}

bool AvantSansCasse(const String& A, const String& B) {
  return VersQString(A).compare(VersQString(B), Qt::CaseInsensitive) < 0;
}

}  // namespace

TFicheGestionProfilsMessagerie::TFicheGestionProfilsMessagerie(const TArrayProfilMessagerie& AProfils, QWidget* AParent)
    : TFicheModale(AParent) {
  SetCaption(Texte(SCaptionGestionProfils));
  SetAide(false);
  SetConfiguration(false);
  for (const TypeProfilMessagerie& P : AProfils) FLignes.push_back({P, SMP_NonModifie});
  std::stable_sort(FLignes.begin(), FLignes.end(),
                   [](const auto& A, const auto& B) { return AvantSansCasse(A.Profil.Nom, B.Profil.Nom); });
  QWidget* C = Client();
  Liste = new QListWidget(C);
  Liste->setGeometry(4, 4, 220, 300);
  EditNouveauProfil = new QLineEdit(C);
  EditNouveauProfil->setPlaceholderText(VersQString(Texte(SNouveauProfilMessagerie)));
  EditNouveauProfil->setGeometry(4, 308, 220, 21);
  QObject::connect(EditNouveauProfil, &QLineEdit::returnPressed, this, [this] {
    if (Creer(DepuisQString(EditNouveauProfil->text().trimmed()))) EditNouveauProfil->clear();
  });
  BtnSupprimer = new TQVbsSkinButton(C);
  BtnSupprimer->SetCaption(u"Supprimer");
  BtnSupprimer->setGeometry(4, 334, 100, 25);
  BtnSupprimer->OnClick = [this](TQVbsSkinButton*) { Supprimer(FSelection); };
  TitrePanneau = new QLabel(VersQString(Texte(SSelectionnerProfil)), C);
  TitrePanneau->setGeometry(232, 4, 480, 18);
  Frame = new TFrameParametresMessagerieQt(FModeleFrame, C);
  Frame->move(232, 28);
  Frame->hide();
  BtnAnnuler = new TQVbsSkinButton(C);
  BtnAnnuler->SetCaption(u"Annuler");
  BtnAnnuler->Cancel = true;
  BtnAnnuler->setGeometry(540, 334, 80, 25);
  BtnAnnuler->OnClick = [this](TQVbsSkinButton*) { FermerAvec(mrCancel); };
  BtnValider = new TQVbsSkinButton(C);
  BtnValider->SetCaption(u"Valider");
  BtnValider->setGeometry(626, 334, 80, 25);
  BtnValider->OnClick = [this](TQVbsSkinButton*) { Valider(); };
  SetClientWidth(716);
  SetClientHeight(366);
  QObject::connect(Liste, &QListWidget::currentRowChanged, this, [this](int R) {
    if (R != FSelection) Selectionner(R);
  });
  QObject::connect(Liste, &QListWidget::itemChanged, this, [this](QListWidgetItem* I) {
    const int R = Liste->row(I);
    if (R >= 0 && size_t(R) < FLignes.size() && DepuisQString(I->text()) != FLignes[size_t(R)].Profil.Nom)
      Renommer(R, DepuisQString(I->text()));
  });
  RemplirListe();
}

void TFicheGestionProfilsMessagerie::RemplirListe() {
  const QSignalBlocker Bloqueur(Liste);
  Liste->clear();
  for (const TypeAffProfilMessagerie& L : FLignes) {
    auto* I = new QListWidgetItem(VersQString(L.Profil.Nom), Liste);
    I->setFlags(I->flags() | Qt::ItemIsEditable);
  }
  Liste->setCurrentRow(int(FSelection));
}

Integer TFicheGestionProfilsMessagerie::Rang(const String& ANom, Integer AExclu) const {
  for (size_t I = 0; I < FLignes.size(); ++I)
    if (Integer(I) != AExclu && VersQString(FLignes[I].Profil.Nom).compare(VersQString(ANom), Qt::CaseInsensitive) == 0)
      return Integer(I);
  return -1;
}

void TFicheGestionProfilsMessagerie::ConserverFrame() {
  if (FSelection < 0 || size_t(FSelection) >= FLignes.size()) return;
  TypeAffProfilMessagerie& L = FLignes[size_t(FSelection)];
  Frame->DepuisControles();
  TypeParametresSmtp P = L.Profil.Parametres;
  try {
    FModeleFrame.Lire(P);
  } catch (const Exception&) {
    return;  // a port that is not a number keeps the row as it was
  }
  if (MemesParametresServeur(P, L.Profil.Parametres)) return;
  L.Profil.Parametres = P;
  if (L.Statut != SMP_Cree) L.Statut = SMP_Modifie;
}

void TFicheGestionProfilsMessagerie::Selectionner(Integer ARang) {
  ConserverFrame();
  FSelection = ARang >= 0 && size_t(ARang) < FLignes.size() ? ARang : -1;
  Frame->setVisible(FSelection >= 0);
  if (FSelection >= 0) {
    FModeleFrame.Charger(FLignes[size_t(FSelection)].Profil.Parametres);
    Frame->VersControles();
  }
  if (Liste->currentRow() != int(FSelection)) {
    const QSignalBlocker Bloqueur(Liste);
    Liste->setCurrentRow(int(FSelection));
  }
}

bool TFicheGestionProfilsMessagerie::Creer(const String& ANom) {
  if (ANom.empty()) return false;
  ConserverFrame();
  if (Rang(ANom, -1) >= 0) {
    AfficherMessage(true, Texte(SProfilExisteDeja), u"", GBM_Information, 0);
    return false;
  }
  TypeAffProfilMessagerie L;
  L.Profil.Nom = ANom;
  L.Profil.Parametres.PortIpServeur = 25;
  L.Profil.Parametres.TimeOut = 10000;
  L.Statut = SMP_Cree;
  const auto Ici = std::upper_bound(FLignes.begin(), FLignes.end(), L,
                                    [](const auto& A, const auto& B) { return AvantSansCasse(A.Profil.Nom, B.Profil.Nom); });
  const Integer R = Integer(Ici - FLignes.begin());
  FLignes.insert(Ici, L);
  FSelection = -1;
  RemplirListe();
  Selectionner(R);
  return true;
}

bool TFicheGestionProfilsMessagerie::Renommer(Integer ARang, const String& ANom) {
  if (ARang < 0 || size_t(ARang) >= FLignes.size()) return false;
  if (ANom.empty() || Rang(ANom, ARang) >= 0) {
    if (!ANom.empty()) AfficherMessage(true, Texte(SProfilExisteDeja), u"", GBM_Information, 0);
    RemplirListe();
    return false;
  }
  ConserverFrame();
  TypeAffProfilMessagerie L = FLignes[size_t(ARang)];
  L.Profil.Nom = ANom;
  if (L.Statut != SMP_Cree) L.Statut = SMP_Modifie;
  FLignes.erase(FLignes.begin() + ARang);
  const auto Ici = std::upper_bound(FLignes.begin(), FLignes.end(), L,
                                    [](const auto& A, const auto& B) { return AvantSansCasse(A.Profil.Nom, B.Profil.Nom); });
  FSelection = Integer(Ici - FLignes.begin());
  FLignes.insert(Ici, L);
  RemplirListe();
  return true;
}

void TFicheGestionProfilsMessagerie::Supprimer(Integer ARang) {
  if (ARang < 0 || size_t(ARang) >= FLignes.size()) return;
  if (FLignes[size_t(ARang)].Statut != SMP_Cree) FASupprimer.push_back(FLignes[size_t(ARang)].Profil.Identifiant);
  FLignes.erase(FLignes.begin() + ARang);
  FSelection = -1;
  Frame->hide();
  RemplirListe();
}

void TFicheGestionProfilsMessagerie::Valider() {
  ConserverFrame();
  FermerAvec(mrOk);
}

std::vector<String> TFicheGestionProfilsMessagerie::Appliquer(IServiceProfilsMessagerie& AService) const {
  std::vector<String> Echecs;
  // The first failed deletion ends the deletions.
  for (const String& Identifiant : FASupprimer) try {
      AService.SupprimerProfil(Identifiant);
    } catch (const Exception& E) {
      Echecs.push_back(E.Message());
      break;
    }
  for (const TypeAffProfilMessagerie& L : FLignes) try {
      if (L.Statut == SMP_Cree)
        AService.AjouterProfil(L.Profil);
      else if (L.Statut == SMP_Modifie)
        AService.ModifierProfil(L.Profil.Identifiant, L.Profil);
    } catch (const Exception& E) {
      Echecs.push_back(E.Message());
    }
  return Echecs;
}

void AfficherGestionProfilsMessagerie() {
  const TRef<IServiceProfilsMessagerie> Service = ProfilsMessagerieLocaux();
  if (!Service || !BoiteAffichable()) return;
  const std::unique_ptr<TFicheGestionProfilsMessagerie> Fiche(new TFicheGestionProfilsMessagerie(Service->RecupererListe()));
  AppliquerSkinFiche(*Fiche, 1);
  if (Fiche->ShowModal() != mrOk) return;
  const std::vector<String> Echecs = Fiche->Appliquer(*Service);
  if (Echecs.empty()) return;
  String Message = Format(Texte(SEchecsProfils), {Integer(Echecs.size())});
  for (const String& E : Echecs) Message += u"\r\n" + E;
  AfficherMessage(true, Message, u"", GBM_Information, 0);
}

}  // namespace qv
