#include "imports/screens/EcnNewImportASCII.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "core/systeme/QVPath.h"
#include "imports/engine/ImportAvecRapport.h"
#include "imports/engine/ImportExportTxt.h"
#include "imports/engine/StreamReader.h"
#include "school/stored/core/BasesXiVlt.h"
#include "tables/I_TransactionBase.h"
#include "ui/admin/QVPatience.h"
#include "ui/controls/QVMessagesAvecDelai.h"

namespace qv {

namespace {

// The operator's interrupt between two rows: not an import fault, so that the engine lets it
// through and the run is rolled back.
class EImportInterrompuFiche : public Exception {
 public:
  EImportInterrompuFiche() : Exception(Texte(SImpImportInterrompu)) {}
};

// The columns mapped to a login or a password, and their values in the row being imported.
struct TSecretsLigne {
  std::vector<size_t> Colonnes;
  std::vector<String> Valeurs;
  WideChar Separateur = u',';
};

// A text source that asks the wait window before each row and notes the row's secret values, so
// that no message of the run quotes them.
template <class TBase>
class TSourceInterruptible : public TBase {
 public:
  template <class... A>
  explicit TSourceInterruptible(IProgressionFenetre& APatience, TSecretsLigne& ASecrets, A&&... AArguments)
      : TBase(std::forward<A>(AArguments)...), FPatience(APatience), FSecrets(ASecrets) {}
  void ImporterTuple(TCorrespondanceImport& ACorresp) override {
    if (FPatience.EstInterrompu()) throw EImportInterrompuFiche();
    FSecrets.Valeurs.clear();
    if (!FSecrets.Colonnes.empty()) {
      const TStringDynArray Valeurs = DecouperColonnes(this->Reader().Ligne(this->Reader().Curseur()), FSecrets.Separateur,
                                                       this->Reader().Bornes().FNbColonnesMax);
      for (size_t C : FSecrets.Colonnes)
        if (C < Valeurs.size()) FSecrets.Valeurs.push_back(Valeurs[C]);
    }
    TBase::ImporterTuple(ACorresp);
  }

 private:
  IProgressionFenetre& FPatience;
  TSecretsLigne& FSecrets;
};

// The lines of a text handed over whole (a last line without break counted).
Integer CompterLignes(StringView ATexte) {
  if (ATexte.empty()) return 0;
  Integer N = 0;
  for (size_t I = 0; I < ATexte.size(); ++I) {
    if (ATexte[I] == u'\n' || (ATexte[I] == u'\r' && (I + 1 == ATexte.size() || ATexte[I + 1] != u'\n'))) ++N;
  }
  const char16_t Dernier = ATexte.back();
  return Dernier == u'\n' || Dernier == u'\r' ? N : N + 1;
}

}  // namespace

Boolean MessagerImportParDefaut(const String& AMessage, const String& ATitre, Boolean AQuestion) {
  if (AQuestion) return AfficherMessage(true, AMessage, ATitre, GBM_Confirmation, BM_Oui | BM_Non) == mrYes;
  AfficherMessage(true, AMessage, ATitre, GBM_InformationOk, BM_Valider);
  return true;
}

TEtatImportDonnees::TEtatImportDonnees(Boolean AClipboard, TypeModeImportation AMode) : FClipboard(AClipboard), FMode(AMode) {}

TEtatImportDonnees::~TEtatImportDonnees() {
  // The grid reads the views and the source: emptied before they go.
  FFrame.Vider();
}

void TEtatImportDonnees::InitialiserFiche(const String& ANomFichierBase) {
  FVue = TViewImportExportBase::Creer<TViewImportBaseVLT>(tsiTexteAvecSeparateur, FMode);
  FApercu = std::make_unique<TViewImportSimulationVLT>(FClipboard ? tsiClipboard : tsiTexteAvecSeparateur);
  FCorrespondanceFormat = std::make_unique<TCorrespondanceImport>(false);
  FModifie = false;
  FFrame.SetSurModification([this] { FModifie = true; });
  ChoisirTable(FVue->ChoisirTableSelonContexte());
  FFichierFormat = FichierFormatImportInitial(ANomFichierBase);
  FFormat.LireLesParametresDImport(FFichierFormat, FVue.get(), FApercu.get(), FCorrespondanceFormat.get(), true);
  // The format may name another current table: its correspondence then read.
  FFormat.LireLaCorrespondance(FVue.get(), FApercu.get(), FCorrespondanceFormat.get());
}

void TEtatImportDonnees::Afficher(const String& ATexteClipboard) {
  if (FClipboard) {
    FTexteClipboard = ATexteClipboard;
    FNbLignes = CompterLignes(FTexteClipboard);
    Reglages().FSeparateurChamps = u'\t';
  }
  AjusterLignesIgnorees();
  FModifie = false;
  MettreAJourVisualisation(true);
}

void TEtatImportDonnees::AjusterLignesIgnorees() {
  TViewSourceImportTxt& V = Reglages();
  if (V.FAvecEntete && V.FNePasImporterXPremieresLignes >= FNbLignes) {
    V.FAvecEntete = false;
    V.FNePasImporterXPremieresLignes = 1;
  }
}

TOptionsAfficheesImport TEtatImportDonnees::Options() const {
  TOptionsAfficheesImport R;
  const TViewSourceImportTxt& V = Reglages();
  switch (V.FSeparateurChamps) {
    case u'\t': R.Separateur = saTab; break;
    case u',': R.Separateur = saVirgule; break;
    case u';': R.Separateur = saPointVirgule; break;
    case u' ': R.Separateur = saEspace; break;
    default:
      R.Separateur = saAutre;
      if (V.FSeparateurChamps != 0) R.EditAutre = String(1, V.FSeparateurChamps);
      break;
  }
  const TOptionsFormatImportVLT* Format = FApercu->GetOptionsFormatVLT();
  if (Format->FSeparateurListe != 0) R.EditSeparateurListe = String(1, Format->FSeparateurListe);
  R.SauterLignes = V.FAvecEntete;
  R.SauterLignesActif = FNbLignes > 1;
  const Integer N = V.FNePasImporterXPremieresLignes;
  R.IndexLignesIgnorees = N >= 1 && N <= 5 ? N - 1 : 0;
  R.ComboLignesActif = V.FAvecEntete;
  R.ToutVisualiser = V.FNombreLignesASimuler == -1;
  R.FermerApresImport = Format->FFermerApresAction;
  R.SeparateurListeVisible = FVue && FVue->GetOptionsActivesTableCourante().Contient(toiAvecListe);
  return R;
}

void TEtatImportDonnees::ChoisirTable(Integer APosition) {
  if (APosition != -1) FVue->SetTableActive(APosition);
  FFormat.LireLaCorrespondance(FVue.get(), FApercu.get(), FCorrespondanceFormat.get());
}

Boolean TEtatImportDonnees::ChoisirFichier(const String& ANom) {
  FFichier = FVue->GetNomFichierTableCourante();
  if (ANom.empty()) return false;
  // The former stream goes first: the grid reads nothing more from it.
  FFrame.Vider();
  FFlux.reset();
  FNbLignes = 0;
  try {
    auto Flux = std::make_unique<TFileStream>(ANom, fmOpenRead | fmShareDenyWrite);
    TTextStreamReader Lecteur(*Flux, FApercu->FEncodage ? FApercu->FEncodage : &TEncoding::ANSI(), ExtractFileName(ANom));
    FNbLignes = Lecteur.GetNbLignes();
    FFlux = std::move(Flux);
  } catch (const Exception& E) {
    FNbLignes = 0;
    Informer(E.Message());
  }
  AjusterLignesIgnorees();
  if (ANom != FFichier) FModifie = true;
  FFichier = ANom;
  if (FVue->ViewTable()) FVue->ViewTable()->FNomFichier = ANom;
  return true;
}

void TEtatImportDonnees::MettreAJourVisualisation(Boolean AReinitialiser) {
  auto* Import = dynamic_cast<TImport*>(FVue->GetTable());
  if ((!FFlux && !FClipboard) || !Import) {
    FFrame.Vider();
    return;
  }
  if (FFlux)
    FApercu->SetFichier(FFlux.get(), {});
  else
    FApercu->SetTexte(FTexteClipboard);
  Import->PreparerImport(FApercu->OptionsFormat());
  try {
    FFrame.Initialiser(FApercu.get(), FVue->ViewTable(), AReinitialiser, FCorrespondanceFormat.get(), Import);
  } catch (const Exception& E) {
    // A text the source refuses (over its bounds): said, and no grid.
    FFrame.Vider();
    Informer(E.Message());
  }
}

void TEtatImportDonnees::ChoixTypeDonnees(Integer APosition) {
  FModifie = true;
  // The grid reads the former table's import: emptied before it goes.
  FFrame.Vider();
  ChoisirTable(APosition);
  // A new table starts from its saved correspondence.
  FModifie = false;
  MettreAJourVisualisation(true);
}

void TEtatImportDonnees::ChangerSource(const String& ANom) {
  ChoisirFichier(ANom);
  MettreAJourVisualisation(true);
}

void TEtatImportDonnees::ChoixSeparateur(Integer ATag, const String& AEditAutre) {
  if (ATag != 0)
    Reglages().FSeparateurChamps = static_cast<WideChar>(ATag);
  else if (!AEditAutre.empty())
    Reglages().FSeparateurChamps = AEditAutre[0];
  Rafraichir();
}

void TEtatImportDonnees::EditAutreChange(Boolean AAutreSelectionne, const String& ATexte) {
  if (!AAutreSelectionne) return;
  Reglages().FSeparateurChamps = ATexte.empty() ? WideChar(0) : ATexte[0];
  Rafraichir();
}

void TEtatImportDonnees::ComboLignesIgnorees(Integer ANombre) {
  Reglages().FNePasImporterXPremieresLignes = std::max<Integer>(1, std::min<Integer>(ANombre, FNbLignes - 1));
  Rafraichir();
}

void TEtatImportDonnees::ChampsPremiereLigne(Boolean ACoche) {
  Reglages().FAvecEntete = ACoche;
  Rafraichir();
}

void TEtatImportDonnees::ToutVisualiser(Boolean ACoche) {
  Reglages().FNombreLignesASimuler = ACoche ? -1 : 10;
  Rafraichir();
}

void TEtatImportDonnees::FermerImport(Boolean ACoche) {
  FApercu->GetOptionsFormatVLT()->FFermerApresAction = ACoche;
  FModifie = true;
}

void TEtatImportDonnees::SeparateurListe(const String& ATexte) {
  FApercu->GetOptionsFormatVLT()->FSeparateurListe = ATexte.empty() ? WideChar(0) : ATexte[0];
  FModifie = true;
}

TBilanImportFiche TEtatImportDonnees::Importer() {
  TBilanImportFiche Bilan;
  const TRef<IProgressionFenetre> Patience = CreerProgression(Texte(SImpImportEnCours), OPT_BoutonInterrompre);
  Patience->Afficher();
  TRef<ITransactionBase> Niveau;
  std::unique_ptr<TSourceImportTxt> Source;
  std::unique_ptr<TCorrespondanceImport> Corresp;
  TSecretsLigne Secrets;
  struct TFin {
    IProgressionFenetre& Patience;
    ~TFin() { Patience.Masquer(); }
  } Fin{*Patience};
  const auto Annuler = [&] {
    if (const TRef<ITransactionBase> N = std::exchange(Niveau, {})) {
      try {
        N->Annuler();
      } catch (...) {
      }
    }
  };
  Bilan.Fermer = FApercu->GetOptionsFormatVLT()->FFermerApresAction;
  auto* Import = dynamic_cast<TImportAvecRapport*>(FVue->GetTable());
  if (!Import || (!FFlux && !FClipboard)) return Bilan;
  try {
    if (FFlux) FApercu->SetFichier(FFlux.get(), ExtractFileName(FFichier));
    Import->PreparerImport(FApercu->OptionsFormat());
    // The source of the real run, every line, as the preview's view makes it, asking the wait
    // window before each row.
    const TViewSourceImportTxt& V = Reglages();
    const Integer AIgnorer = V.FAvecEntete ? V.FNePasImporterXPremieresLignes : 0;
    Secrets.Separateur = V.FSeparateurChamps;
    if (FFlux) {
      FFlux->SetPosition(0);
      Source = std::make_unique<TSourceInterruptible<TSourceImportTxt>>(
          *Patience, Secrets, *FFlux, V.FSeparateurChamps, AIgnorer, FApercu->OptionsFormat(),
          FApercu->FEncodage ? FApercu->FEncodage : &TEncoding::ANSI(), ExtractFileName(FFichier));
    } else {
      Source = std::make_unique<TSourceInterruptible<TSourceImportClipboard>>(*Patience, Secrets, FTexteClipboard, V.FSeparateurChamps,
                                                                              AIgnorer, FApercu->OptionsFormat());
    }
    Source->InitialiserCorrespondance(Corresp);
    if (!Corresp) return Bilan;
    if (const TCorrespondanceImport* Grille = FFrame.GetCorrespondance())
      // The source's columns in their order (the correspondence keeps its names sorted).
      for (Integer I = 0; I < Source->GetNbChampsSources(); ++I) {
        const String Nom = Source->GetChampSource(I);
        TChampImport* Champ = Grille->GetAssocie(StringView(Nom));
        Corresp->Associer(Nom, Champ);
        if (EstChampSecretImport(Champ)) Secrets.Colonnes.push_back(static_cast<size_t>(I));
      }
    Source->FProgression = Patience.get();
    Bilan.Lance = true;
    const auto Executer = [&] {
      try {
        if (TBaseXiVlt* Xi = GetBaseXiVltCourante()) Niveau = Xi->DebuterTransaction(cModeTransactionNormal);
        Import->LancerImport(*Source, *Corresp, {});
        if (Patience->EstInterrompu()) throw EImportInterrompuFiche();
        if (const TRef<ITransactionBase> N = std::exchange(Niveau, {})) N->Valider();
      } catch (const EImportInterrompuFiche&) {
        Annuler();
        throw;
      } catch (const Exception& E) {
        Annuler();
        // The message of a row may quote its values.
        throw Exception(MasquerSecretsImport(E.Message(), Secrets.Valeurs));
      } catch (...) {
        Annuler();
        throw;
      }
    };
    if (FEnveloppe)
      FEnveloppe(Executer);
    else
      Executer();
    Bilan.Rapport = Import->RecupererRapportFinal();
  } catch (const EImportInterrompuFiche&) {
    Bilan.Interrompu = true;
    Bilan.Rapport = Texte(SImpImportInterrompu);
  }
  Informer(Bilan.Rapport, Texte(SImpTitreRapport));
  return Bilan;
}

Boolean TEtatImportDonnees::EnregistrerFormat(const String& AFichier) {
  if (AFichier.empty()) return false;
  std::error_code Erreur;
  if (ComparerChainesSansCasse(ChangeFileExt(ExtractFileName(AFichier), u""), NomFormat()) != 0 &&
      std::filesystem::exists(detail::CheminSysteme(AFichier), Erreur) && !Demander(Texte(SImpRemplacerFichier)))
    return false;
  TCorrespondanceImport* Grille = FFrame.GetCorrespondance();
  if (FFormat.EcrireLesParametresDImport(AFichier, FVue.get(), FApercu.get(), Grille ? Grille : FCorrespondanceFormat.get()))
    return false;
  FFormat.LireLaCorrespondance(FVue.get(), FApercu.get(), FCorrespondanceFormat.get());
  FFichierFormat = AFichier;
  MemoriserFichierFormatImport(AFichier);
  FModifie = false;
  return true;
}

void TEtatImportDonnees::ChargerFormat(const String& AFichier) {
  if (AFichier.empty()) return;
  FFrame.Vider();
  FFormat.LireLesParametresDImport(AFichier, FVue.get(), FApercu.get(), FCorrespondanceFormat.get(), false);
  FFormat.LireLaCorrespondance(FVue.get(), FApercu.get(), FCorrespondanceFormat.get());
  FFichierFormat = AFichier;
  MemoriserFichierFormatImport(AFichier);
  AjusterLignesIgnorees();
  FModifie = false;
  MettreAJourVisualisation(true);
}

Boolean TEtatImportDonnees::DemanderEnregistrement(Boolean AAnnule) const {
  return FModifie && !AAnnule && Demander(Texte(SImpEnregistrerAvantQuitter));
}

String TEtatImportDonnees::NomFormat() const { return ChangeFileExt(ExtractFileName(FFichierFormat), u""); }

String TEtatImportDonnees::FiltreFormat() { return Texte(SImpFiltreFormat, {Texte(SImpFichiersFormat), u"xml", u"xml"}); }

}  // namespace qv
