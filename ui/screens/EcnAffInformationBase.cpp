/*
 * Builds two modal windows from the published base: one describes the base, the other lists the
 * counters of its tables. Each constructor finds the net base, then the TBaseXiDor of its number;
 * either may be null, and the window then opens with zero counts or empty lists. What the lists
 * show is copied first into FHistorique or FTables, and the drawing callbacks read those copies,
 * not the base. The two functions at the end create a window, skin it and block until it is
 * closed.
 */
#include "ui/screens/EcnAffInformationBase.h"

#include <QDateTime>
#include <QPainter>

#include "core/base/Chaines.h"
#include "core/objets/DictionnaireExtensions.h"
#include "print/DefinitionImpression.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "program/SourceCompteursBase.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_InformationBase.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/TexteQt.h"

namespace qv {

namespace {

// The published base; none when no base is published.
TNetBase* BasePublieeInformation() {
  // The exception raised by the list is turned into a null pointer, so both constructors only have
  // to test for null.
  try {
    return GetListeBases().GetNetBasePubliee();
  } catch (const Exception&) {
    return nullptr;
  }
}

// A null base and a base without the table T both count as 0, so the callers need no test of their
// own.
template <class T>
Integer NombreDe(TBaseXiDor* B) {
  T* Table = B ? B->template ChercherTable<T>() : nullptr;
  return Table ? Integer(Table->NombreArticles()) : 0;
}

// A TDateTime counts days, hence the shift to the Unix epoch and the factor 86400: half a day
// after the epoch gives 43200 seconds.
QString DateTexteInfo(TDateTime D) {
  return QDateTime::fromSecsSinceEpoch(qint64((D - UnixDateDelta) * 86400.0)).toString(QStringLiteral("dd/MM/yyyy hh:mm"));
}

}  // namespace

TComptesInformationBase ComptesInformationBase(TBaseXiDor* B) {
  TComptesInformationBase C;
  C.Professeurs = NombreDe<TXiProfesseur>(B);
  C.Classes = NombreDe<TXiClasse>(B);
  C.Eleves = NombreDe<TXiEleve>(B);
  C.Matieres = NombreDe<TXiMatiere>(B);
  C.Groupes = NombreDe<TXiGroupe>(B);
  C.ElevesArchives = NombreDe<TXiEleveHistorique>(B);
  C.Devoirs = NombreDe<TXiDevoir>(B);
  C.Appreciations = NombreDe<TXiAppreciationGenerique>(B);
  C.Absences = NombreDe<TXiAbsenceEleve>(B);
  C.Suivis = NombreDe<TXiSuiviAbsenceRetard>(B);
  C.Notes = NombreDe<TXiNoteDEleve>(B);
  return C;
}

// Gives 13 lines in a fixed order, or 12 in the teacher edition, which has no orientations line.
std::vector<String> LignesComptesInformationBase(const TComptesInformationBase& A, bool AEditionProfesseur) {
  std::vector<String> L;
  // The count is clipped at 0 because some callers subtract 1: without a base, Professeurs is 0,
  // so N is -1 and the line reads "- 0 professeurs".
  const auto Ligne = [&](Integer N, const char16_t* ALibelle) { L.push_back(u"- " + IntToStr(std::max<Integer>(N, 0)) + ALibelle); };
  // One is taken off for the built-in record: 25 stored teachers are shown as 24. Pupils and the
  // other tables are shown with their raw count.
  Ligne(A.Professeurs - 1, u" professeurs");
  Ligne(A.Classes - 1, u" classes");
  Ligne(A.Eleves, u" élèves");
  Ligne(A.Matieres - 1, u" matières");
  Ligne(A.Groupes - 1, u" groupes");
  Ligne(A.ElevesArchives, u" élèves archivés");
  Ligne(A.Devoirs, u" devoirs");
  Ligne(A.Appreciations, u" appréciations");
  Ligne(A.Absences, u" absences");
  Ligne(A.Suivis, u" suivis");
  Ligne(A.Notes, u" notes");
  if (!AEditionProfesseur) Ligne(A.Orientations, u" orientations");
  Ligne(A.Retards, u" retards");
  return L;
}

TFicheInformationBase::TFicheInformationBase(QWidget* AParent) : TFicheModale(AParent) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetClientWidth(460);
  SetClientHeight(420);
  TNetBase* B = BasePublieeInformation();
  // Fichier stays empty without a base, so the caption below ends after its fixed words.
  const String Fichier = B ? B->GetNomFichier() : String();
  TBaseXiDor* X = B ? GetBaseXiDor(B->GetNumeroBase()) : nullptr;
  SetCaption(u"Informations sur la base " + ChangeFileExt(ExtractFileName(Fichier), u""));
  QWidget* C = Client();
  const auto Libelle = [&](int Y) {
    auto* L = new QLabel(C);
    L->setGeometry(10, Y, 440, 18);
    return L;
  };
  LabelNom = Libelle(8);
  LabelVersion = Libelle(28);
  LabelModification = Libelle(48);
  LabelEmplacement = Libelle(68);
  // A base whose file is no longer on disk is shown like no base at all, and LabelEmplacement is
  // left empty. Testing B first also guarantees that the other branch can call B->GetVersion().
  if (!B || !TFile::Exists(Fichier)) {
    LabelNom->setText(QStringLiteral("Base non enregistrée"));
    LabelVersion->setText(QStringLiteral("Version : 21.0.0.15"));
  } else {
    LabelNom->setText(VersQString(ExtractFileName(Fichier)));
    LabelVersion->setText(QStringLiteral("Version : ") + VersQString(VersionEnChaine(B->GetVersion(), u".")));
    LabelEmplacement->setText(QStringLiteral("Emplacement : ") + VersQString(ExtractFilePath(Fichier)));
  }
  // The history is read whole here, in the order of ListeNumeros, and kept in FHistorique; without
  // a base or the table it stays empty.
  if (TXiInformationBase* T = X ? X->ChercherTable<TXiInformationBase>() : nullptr) {
    for (Cardinal N : T->ListeNumeros()) {
      const TypeInformationBase I = T->Lire(N);
      FHistorique.push_back({I.Date, false, I.ComplementInfo});
    }
  }
  ListeHistorique = new TKrTStringList(C);
  ListeHistorique->setGeometry(10, 92, 440, 150);
  ListeHistorique->SetColCount(3);
  ListeHistorique->SetFixedCols(0);
  ListeHistorique->SetFixedRows(0);
  ListeHistorique->SetColWidths(0, 100);
  ListeHistorique->SetColWidths(1, 18);
  ListeHistorique->SetColWidths(2, 300);
  // FHistorique must be complete by now, since its size sets the number of rows and there is no
  // title row: row 0 is the first entry.
  ListeHistorique->SetRowCount(int(FHistorique.size()));
  // Runs at each painting, long after the constructor, so it captures the window and reads its
  // members rather than local variables. A row beyond the history draws nothing.
  ListeHistorique->OnDrawCell = [this](TKrTCustomAbstractList* L, int ACol, int ARow, QRect& ARect, TListKrTDrawState) {
    if (ARow >= int(FHistorique.size())) return;
    const TLigneHistorique& H = FHistorique[size_t(ARow)];
    const QString T = ACol == 0 ? DateTexteInfo(H.Date) : ACol == 2 ? VersQString(H.Texte) : QString();
    EcrireTexteDansRectangle(*L->Canvas(), ARect.adjusted(2, 0, -2, 0), T, DT_VCENTER);
  };
  MemoComptes = new QPlainTextEdit(C);
  MemoComptes->setReadOnly(true);
  MemoComptes->setGeometry(10, 250, 440, 160);
  QStringList Lignes;
  // The full edition is asked for, so the orientations line is present; a null X gives zero
  // counts.
  for (const String& L : LignesComptesInformationBase(ComptesInformationBase(X), false)) Lignes << VersQString(L);
  MemoComptes->setPlainText(Lignes.join(QLatin1Char('\n')));
}

TFicheCompteur::TFicheCompteur(QWidget* AParent) : TFicheModale(AParent) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetClientWidth(520);
  SetClientHeight(490);
  SetCaption(u"Information compteurs");
  TNetBase* B = BasePublieeInformation();
  TBaseXiDor* X = B ? GetBaseXiDor(B->GetNumeroBase()) : nullptr;
  if (X) {
    // Source refers to the base and lives only in this block; the texts are copied into FTables
    // before it goes.
    TSourceCompteursBase Source(*X);
    for (Integer I = 0; I < Source.NombreTables(); ++I) {
      const std::optional<TLigneCompteur> L = Source.Ligne(I);
      // A table without a line is skipped, so FTables can be shorter than NombreTables() and its
      // ranks are not those of the source.
      if (!L) continue;
      // An empty table shows "NC" in the Ident column, because it has no greatest identifier to
      // give.
      FTables.push_back({L->NomClasse, IntToStr(Integer(L->Compteur)),
                         L->NombreArticles > 0 ? IntToStr(Integer(L->PlusGrandIdent)) : String(u"NC"),
                         IntToStr(Integer(L->NombreArticles))});
    }
  }
  // Of these lines only G_IBase is computed, from the current base number; the others are fixed
  // texts.
  Lignes = {u"Nombre verrouillages      : Plus de sens",
            u"G_ModifMotDePassePossible : obsolète",
            u"G_IBase                   : " + IntToStr(GetNumeroBaseCourante()),
            u"No Fichier Principal      : 0",
            u"Aut Utilisateur connecte  : Info obsolète",
            u"Présence verrou           : Obsolète",
            u"Mode Import Fichiers      : NON"};
  QWidget* C = Client();
  ListeTables = new TKrTStringList(C);
  ListeTables->setGeometry(10, 10, 500, 280);
  ListeTables->SetColCount(4);
  ListeTables->SetFixedCols(0);
  ListeTables->SetFixedRows(1);
  ListeTables->SetColWidths(0, 240);
  for (int I = 1; I < 4; ++I) ListeTables->SetColWidths(I, 80);
  // One title row is added to the tables: 30 tables make 31 rows.
  ListeTables->SetRowCount(1 + int(FTables.size()));
  ListeTables->OnDrawCell = [this](TKrTCustomAbstractList* L, int ACol, int ARow, QRect& ARect, TListKrTDrawState) {
    // The column indexes this array directly, so it needs as many titles as SetColCount declares
    // columns.
    static const char* const Titres[] = {"Libelle", "Compteur", "Ident", "Nbr"};
    QString T;
    if (ARow == 0) {
      T = QString::fromUtf8(Titres[ACol]);
    } else if (ARow - 1 < int(FTables.size())) {
      // The title row shifts the ranks by one: row 1 draws FTables[0].
      const TLigneTable& Ligne = FTables[size_t(ARow - 1)];
      T = VersQString(ACol == 0 ? Ligne.Libelle : ACol == 1 ? Ligne.Compteur : ACol == 2 ? Ligne.Ident : Ligne.Nombre);
    }
    EcrireTexteDansRectangle(*L->Canvas(), ARect.adjusted(2, 0, -2, 0), T, DT_VCENTER);
  };
  MemoLignes = new QPlainTextEdit(C);
  MemoLignes->setReadOnly(true);
  MemoLignes->setGeometry(10, 296, 500, 154);
  QStringList Texte;
  for (const String& L : Lignes) Texte << VersQString(L);
  MemoLignes->setPlainText(Texte.join(QLatin1Char('\n')));
  BtnImprimer = new TQVbsSkinButton(C);
  BtnImprimer->setObjectName(QStringLiteral("BtnImprimer"));
  BtnImprimer->SetCaption(u"&Imprimer");
  BtnImprimer->setGeometry(410, 458, 100, 26);
  // The print extension is looked up once, when the window is built; the button stays disabled
  // when it is not published.
  BtnImprimer->setEnabled(
      Supports<IDefinitionImpression>(TSingletonDictionnaireExtensions::GetExtension(IDefinitionImpression::IID)).get() != nullptr);
  QObject::connect(BtnImprimer, &QAbstractButton::clicked, BtnImprimer, [this] { BtnImprimerClick(); });
}

void TFicheCompteur::BtnImprimerClick() {
  // The extension is looked up again at the click, and nothing happens when there is none.
  if (auto D = Supports<IDefinitionImpression>(TSingletonDictionnaireExtensions::GetExtension(IDefinitionImpression::IID)))
    D->LancerImpression(u"ImpressionCompteur", 0);
}

void AfficherInformationBase() {
  // The window has no parent, so this pointer is its owner and destroys it once ShowModal returns.
  const std::unique_ptr<TFicheInformationBase> F(new TFicheInformationBase());
  AppliquerSkinFiche(*F, 1);
  F->ShowModal();
}

void AfficherCompteurs() {
  const std::unique_ptr<TFicheCompteur> F(new TFicheCompteur());
  AppliquerSkinFiche(*F, 1);
  F->ShowModal();
}

}  // namespace qv
