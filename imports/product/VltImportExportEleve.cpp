#include "imports/product/VltImportExportEleve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "core/base/ApplicationPlateforme.h"
#include "core/config/JournalEvenements.h"
#include "imports/MAJClassePostImport.h"
#include "school/services/assessment/VltDevoir.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceCoordonnees.interface.h"
#include "school/services/people/DetailsResponsablesEleve.h"
#include "school/services/people/VltEleve.h"
#include "school/services/people/VltRelationEleveResponsable.h"
#include "school/services/teaching/ServiceRelationMatiereEleve.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/teaching/VltRelationMatiereEleve.h"
#include "school/services/teaching/VltRelationRessourceEleve.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/teaching/TableDor_RelationMatiereEleve.h"
#include "tables/I_TransactionBase.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {

namespace {

// The labels of the views.
QV_RESOURCESTRING(SNumeroEleve, u"N° d'élève")
QV_RESOURCESTRING(SNom, u"Nom")
QV_RESOURCESTRING(SPrenom, u"Prénom")
QV_RESOURCESTRING(SDeuxiemePrenom, u"Deuxième prénom")
QV_RESOURCESTRING(STroisiemePrenom, u"Troisième prénom")
QV_RESOURCESTRING(SDateDeNaissance, u"Date de naissance")
QV_RESOURCESTRING(SClasses, u"Classes")
QV_RESOURCESTRING(SGroupes, u"Groupes")
QV_RESOURCESTRING(SSexe, u"Sexe")
QV_RESOURCESTRING(SLieuDeNaissance, u"Lieu de naissance")
QV_RESOURCESTRING(SNationalite, u"Nationalité")
QV_RESOURCESTRING(SMajeur, u"Majeur")
QV_RESOURCESTRING(SNumeroNational, u"Numéro national")
QV_RESOURCESTRING(SIdentifiantSconet, u"Identifiant SCONET")
QV_RESOURCESTRING(SDateEntree, u"Date d'entrée")
QV_RESOURCESTRING(SDateSortie, u"Date de sortie")
QV_RESOURCESTRING(SEtabAnDernier, u"Établissement de l'an dernier")
QV_RESOURCESTRING(SEtabOrigine, u"Établissement d'origine")
QV_RESOURCESTRING(SFormation, u"Formation")
QV_RESOURCESTRING(SRedoublant, u"Redoublant")
QV_RESOURCESTRING(SOption1, u"Option 1")
QV_RESOURCESTRING(SOption2, u"Option 2")
QV_RESOURCESTRING(SOption3, u"Option 3")
QV_RESOURCESTRING(SOption4, u"Option 4")
QV_RESOURCESTRING(SOption5, u"Option 5")
QV_RESOURCESTRING(SOption6, u"Option 6")
QV_RESOURCESTRING(SOption7, u"Option 7")
QV_RESOURCESTRING(SOption8, u"Option 8")
QV_RESOURCESTRING(SOption9, u"Option 9")
QV_RESOURCESTRING(SOption10, u"Option 10")
QV_RESOURCESTRING(SOption11, u"Option 11")
QV_RESOURCESTRING(SOption12, u"Option 12")
QV_RESOURCESTRING(SRegime, u"Régime")
QV_RESOURCESTRING(SStatut, u"Statut")
QV_RESOURCESTRING(SEtabAccueil, u"Etablissement d'accueil")
QV_RESOURCESTRING(SCoordonnees, u"Coordonnées")
QV_RESOURCESTRING(SASSR, u"ASSR")
QV_RESOURCESTRING(SASSR1, u"ASSR1")
QV_RESOURCESTRING(SASSR2, u"ASSR2")
QV_RESOURCESTRING(SPSC1, u"PSC1")
QV_RESOURCESTRING(SLogin, u"Identifiant de connexion")
QV_RESOURCESTRING(SLoginENT, u"Identifiant VELTRAC")
QV_RESOURCESTRING(SMotDePasse, u"Mot De Passe")
QV_RESOURCESTRING(SLoginCAS, u"Identifiant CAS")
QV_RESOURCESTRING(SDozeZod, u"DozeZod")
QV_RESOURCESTRING(SResponsable1, u"Responsable 1")
QV_RESOURCESTRING(SResponsable2, u"Responsable 2")
QV_RESOURCESTRING(SContact1, u"Contact 1")
QV_RESOURCESTRING(SContact2, u"Contact 2")
QV_RESOURCESTRING(SContact3, u"Contact 3")
QV_RESOURCESTRING(SAnneeEnCours, u"Année en cours")
QV_RESOURCESTRING(SAnneePrecedente, u"Année précédente")
QV_RESOURCESTRING(SOptions, u"Options")
QV_RESOURCESTRING(SMiseEnCorrespondance, u"Mise en correspondance des élèves")

const TResourceString* const COptions[12] = {&SOption1, &SOption2, &SOption3, &SOption4,  &SOption5,  &SOption6,
                                              &SOption7, &SOption8, &SOption9, &SOption10, &SOption11, &SOption12};

TAfficheurCorrespondanceEleve GAfficheurCorrespondance;

String NomOption(Integer AIndice) { return u"Options" + IntToStr(AIndice); }

bool Associe(const TCorrespondanceImport& ACorresp, const TChampImportExport* AChamp) {
  return AChamp != nullptr && ACorresp.ConcerneChamp(AChamp);
}

const TParametresAnnee* Annee(TBaseXiVlt* ABase) { return ABase ? ABase->Parametres<TParametresAnnee>() : nullptr; }
TDateTime PremiereDate(TBaseXiVlt* ABase) {
  const TParametresAnnee* A = Annee(ABase);
  return A ? std::floor(A->GetPremiereDate()) : 0;
}
TDateTime DerniereDate(TBaseXiVlt* ABase) {
  const TParametresAnnee* A = Annee(ABase);
  return A ? std::floor(A->GetDerniereDate()) : 0;
}

// Today; the year's first date when today lies outside the school year.
TDateTime DateReference(TBaseXiVlt* ABase) {
  const TDateTime Aujourdhui = std::floor(Date());
  const TDateTime F = PremiereDate(ABase), L = DerniereDate(ABase);
  return (Aujourdhui < F || Aujourdhui > L) ? F : Aujourdhui;
}

// The row's birth date: 0 when not given, -1 or not before today.
TDateTime DateNaissance(const TCorrespondanceImport& ACorresp, const TChampImportDate* AChamp) {
  if (!ChampDonneImport(ACorresp, AChamp)) return 0;
  const TDateTime D = AChamp->FVal;
  if (D == -1 || D >= std::floor(Date())) return 0;
  return D;
}

// The students' current article, put back when the row ends.
class TGardeEleveCourant {
 public:
  explicit TGardeEleveCourant(TXiEleve& AEleves) : FEleves(AEleves), FNumero(AEleves.Courant().NumeroArticleCourant()) {}
  ~TGardeEleveCourant() {
    try {
      FEleves.Courant().Acceder(FNumero);
    } catch (const Exception&) {
    }
  }
  TGardeEleveCourant(const TGardeEleveCourant&) = delete;
  TGardeEleveCourant& operator=(const TGardeEleveCourant&) = delete;

 private:
  TXiEleve& FEleves;
  Cardinal FNumero;
};

void Acceder(TXiEleve& AEleves, Cardinal ANumero) { AEleves.Courant().Acceder(ANumero); }

TypeCoordonnees CoordonneesStockees(TBaseXiVlt* ABase, Cardinal ANumero) {
  TypeCoordonnees C{};
  TXiCoordonnees& T = *ABase->Table<TXiCoordonnees>();
  if (ANumero == 0 || !T.LireArticle(ANumero, C)) T.InitialiserContenu(C);
  return C;
}

TypeAuthentifiant AuthentifiantStocke(TBaseXiVlt* ABase, Cardinal ANumero) {
  TypeAuthentifiant A{};
  if (ANumero != 0) ABase->Table<TXiAuthentifiant>()->LireArticle(ANumero, A);
  return A;
}

TypeEtatAttestation EtatDe(const TChampImportEtatAttestationVLT* AChamp) { return AChamp->EtatAttestation(); }

// The guardians the student has now, by role.
class TResponsablesActuels : public TGestionImportResponsablesDEleve {
 public:
  using TGestionImportResponsablesDEleve::TGestionImportResponsablesDEleve;
  Cardinal Contact(Integer ARang) const {
    return ARang == 1 ? FNumeroContact1 : ARang == 2 ? FNumeroContact2 : ARang == 3 ? FNumeroContact3 : 0;
  }
};

// The service I of the base's list; raises when there is none, so that the guarded call fails.
template <class I>
TRef<I> ServiceDe(TRef<I> (*AGetter)(const TListeProxiesServicesInvocables*), TBaseXiVlt& ABase) {
  TRef<I> S = ABase.Services() ? AGetter(ABase.Services()) : TRef<I>();
  if (!S) throw Exception(u"Service absent");
  return S;
}

// The class changes the import recorded for a student the matching turned into another one.
class TChangementsClasseImport : public IChangementsClassePostImport {
 public:
  void SupprimerChangementsDeClasse(Cardinal AIdentEleve) override {
    TXiMAJClassePostImport* Table = TableMAJClassePostImport();
    if (!Table || AIdentEleve == 0) return;
    TCardinalDynArray Lignes =
        Table->ListeNumerosDeChamp(Table->IndexParIdentEleve, &TypeMAJClassePostImport::IdentEleveVLT, AIdentEleve);
    std::sort(Lignes.rbegin(), Lignes.rend());
    for (const Cardinal N : Lignes) Table->Supprimer(N);
  }
};
TChangementsClasseImport GChangementsClasse;

}  // namespace

// ---- TImportCustomEleve -----------------------------------------------------------------------

Boolean TImportCustomEleve::LireGroupes(const TChampImportListe& AChamp, TypeEnsembleCardinal& AGroupes) {
  AGroupes.Vider();
  if (AChamp.NbValeurs() > cNombreMaxGroupesParLigne) {
    AjouterEvenementSiPublie(u"Base", u"Anomalie", u"Import des élèves : groupes",
                             Format(u"%d groupes sur une ligne (%d au plus) : aucun n'est pris",
                                    {AChamp.NbValeurs(), cNombreMaxGroupesParLigne}),
                             1);
    return false;
  }
  for (Integer I = 0; I < AChamp.NbValeurs(); ++I) {
    const String NomGroupe = AChamp.GetValeur(I);
    if (NomGroupe.empty()) continue;
    Boolean Cree = false;
    const Cardinal G = ChercherOuCreerGroupeImport(NomGroupe, Cree);
    if (Cree) AjouterCreationEntite(u"Groupe", false);
    if (G != 0) AGroupes.Ajouter(G);
  }
  return true;
}

void TImportCustomEleve::AffecterGroupesNouvelEleve(const TypeEnsembleCardinal& AGroupes, Cardinal ANumeroEleve) {
  if (AGroupes.Count() == 0) return;
  if (AjouterEleveAuTableauGroupesParService(ANumeroEleve, AGroupes.GetTableau(), PremiereDate(FXiBase),
                                             DerniereDate(FXiBase)))
    AjouterCreationEntite(u"GroupeElv", false, AGroupes.Count());
}

Boolean TImportCustomEleve::EnregistrerChangementsGroupes(const TypeEnsembleCardinal& AGroupes, Cardinal ANumeroEleve,
                                                          TDateTime /*ADateReference*/) {
  const TRequetesEleveVlt* Requetes = FXiBase->Requetes<TRequetesEleveVlt>();
  if (!Requetes) return false;
  TypeEnsembleCardinal Entrees = AGroupes;
  TypeEnsembleCardinal Sorties = Requetes->GroupesDEleveSurAnnee(ANumeroEleve, 0);
  RetirerElementsCommuns(Entrees, Sorties);
  if (Entrees.Count() == 0 && Sorties.Count() == 0) return false;
  TXiEleve& Eleves = *FXiBase->Table<TXiEleve>();
  TGardeEleveCourant Garde(Eleves);
  Acceder(Eleves, ANumeroEleve);
  AjouterChangementsEleve(Entrees, TypeEnsembleCardinal{}, Sorties);
  return true;
}

// ---- TImportEleve: fields and views ---------------------------------------------------------------

TImportEleve::TImportEleve() = default;

TImportEleve::~TImportEleve() { LibererImport(); }

void TImportEleve::DeclarerChamps() {
  TImportVLT::DeclarerChamps();
  FAvecLoginsENT = GestionENTActive();
  const auto Chaine = [this](const char16_t* ANom, Integer ALongueur, Boolean AObligatoire = false) {
    auto* C = new TChampImportString(ANom, AObligatoire, ALongueur);
    AjouterChamp(C);
    return C;
  };
  const auto DateChamp = [this](const char16_t* ANom) {
    auto* C = new TChampImportDate(ANom, false);
    AjouterChamp(C);
    return C;
  };
  FNom = Chaine(u"NOM", 25, true);
  FPrenom = Chaine(u"PRENOM", 25);
  FPrenom2 = Chaine(u"2PRENOM", 25);
  FPrenom3 = Chaine(u"3PRENOM", 25);
  FDateNaiss = DateChamp(u"DATEDENAIS");
  FClasse = Chaine(u"Classe", 30);
  FGroupes = new TChampImportListe(u"Groupe", false);
  AjouterChamp(FGroupes);
  FSexe = new TChampImportSexe(u"SEXE", false);
  AjouterChamp(FSexe);
  FLieuNaiss = Chaine(u"LIEUNAISS", 30);
  FNation = Chaine(u"NATIONALIT", 30);
  FNumNation = Chaine(u"NUMERONATI", 16);
  FDateEntree = DateChamp(u"DATEIN");
  FDateSortie = DateChamp(u"DATEOUT");
  FDernierEtab = Chaine(u"ETAB", 30);

  FFormation = new TChampImportString(u"Formation", false, 40);
  FRedouble = new TChampImportBoolean(u"REDOUBLANT", false);
  FRegimeEleve = new TChampImportString(u"Regime", false, 50);
  FStatutEleve = new TChampImportString(u"Statut", false, 40);
  FASSR1 = new TChampImportEtatAttestationVLT(u"ASSR1", false);
  FASSR2 = new TChampImportEtatAttestationVLT(u"ASSR2", false);
  FPSC1 = new TChampImportEtatAttestationVLT(u"PSC1", false);
  FAnneeEnCours = new TChampImportInteger(u"AEC", false,
                                          TListeChampsImportExport{FFormation, FRedouble, FRegimeEleve, FStatutEleve,
                                                                   FASSR1, FASSR2, FPSC1});
  AjouterChamp(FAnneeEnCours);

  for (Integer I = 0; I < 12; ++I) {
    FOptions[I] = new TChampImportString(NomOption(I + 1), false);
    AjouterChamp(FOptions[I]);
  }
  FCoordonnees = new TChampImportCoordonnees(u"Coord.", false,
                                             TSetChampsCoordonnees{tcoordAdresse, tcoordPays, tcoordPortable, tcoordEmail});
  AjouterChamp(FCoordonnees);
  FLogin = Chaine(u"Login", 32);
  FMdp = Chaine(u"MDP", 12);
  if (FAvecLoginsENT) {
    FLoginENT = Chaine(u"LogENT", 32);
    FLoginCAS = Chaine(u"CAS", 32);
  }

  FDernFormation = new TChampImportString(u"FormationPrec", false, 40);
  FEtabPrec = new TChampImportString(u"EtabPrec", false, 30);
  FDernClasse = new TChampImportString(u"ClassePrec", false, 30);
  FAnneePrecedente =
      new TChampImportInteger(u"APrec", false, TListeChampsImportExport{FDernFormation, FEtabPrec, FDernClasse});
  AjouterChamp(FAnneePrecedente);

  const TSetChampsResponsable Parties =
      FAvecLoginsENT ? TSetChampsResponsable{trespLogin, trespCAS, trespLoginENT, trespParente, trespCivilite}
                     : TSetChampsResponsable{trespLogin, trespParente, trespCivilite};
  for (Integer I = 0; I < 5; ++I) {
    const String Nom = I < 2 ? u"Responsable" + IntToStr(I + 1) : u"Contact" + IntToStr(I - 1);
    FResp[I] = new TChampImportResponsable(Nom, IntToStr(I + 1), false, Parties);
    AjouterChamp(FResp[I]);
  }
}

TListeViewImportExportChamps TImportEleve::ConstruireListeViewChamps() {
  TListeViewImportExportChamps Liste = {
      {u"NUMERO", &SNumeroEleve, 10},
      {u"NOM", &SNom, 25},
      {u"PRENOM", &SPrenom, 25},
      {u"2PRENOM", &SDeuxiemePrenom, 25},
      {u"3PRENOM", &STroisiemePrenom, 25},
      {u"DATEDENAIS", &SDateDeNaissance, 10},
      {u"Classe", &SClasses, 30},
      {u"Groupe", &SGroupes, 255},
      {u"SEXE", &SSexe, 4},
      {u"LIEUNAISS", &SLieuDeNaissance, 30},
      {u"NATIONALIT", &SNationalite, 30},
      {u"MAJEUR", &SMajeur, 6},
      {u"NUMERONATI", &SNumeroNational, 16},
      {u"IDGEP", &SIdentifiantSconet, 40},
      {u"DATEIN", &SDateEntree, 10},
      {u"DATEOUT", &SDateSortie, 10},
      {u"ETAB", &SEtabAnDernier, 100},
      {u"EtabOrig", &SEtabOrigine, 100},
      {u"Formation", &SFormation, 40},
      {u"REDOUBLANT", &SRedoublant, 6},
  };
  for (Integer I = 0; I < 12; ++I) Liste.push_back({NomOption(I + 1), COptions[I], 30});
  const TListeViewImportExportChamps Suite = {
      {u"Regime", &SRegime, 50},
      {u"Statut", &SStatut, 40},
      {u"FormationPrec", &SFormation, 40},
      {u"EtabPrec", &SEtabAccueil, 100},
      {u"ClassePrec", &SClasses, 30},
      {u"Coord.", &SCoordonnees, 0},
      {u"ASSR", &SASSR, 20},
      {u"ASSR1", &SASSR1, 20},
      {u"ASSR2", &SASSR2, 20},
      {u"PSC1", &SPSC1, 20},
      {u"Login", &SLogin, 32},
      {u"LogENT", &SLoginENT, 32},
      {u"MDP", &SMotDePasse, 12},
      {u"CAS", &SLoginCAS, 32},
      {u"DozeZod", &SDozeZod, 0},
  };
  Liste.insert(Liste.end(), Suite.begin(), Suite.end());
  TListeViewImportExportChamps Resultat;
  InsererCoordonneesVue(u"Coord.", Liste, Resultat);
  Liste = std::move(Resultat);
  const TResourceString* const Titres[5] = {&SResponsable1, &SResponsable2, &SContact1, &SContact2, &SContact3};
  for (Integer I = 0; I < 5; ++I) {
    const String Nom = I < 2 ? u"Responsable" + IntToStr(I + 1) : u"Contact" + IntToStr(I - 1);
    Liste.push_back({Nom, Titres[I], 0});
    TListeViewImportExportChamps Avec;
    InsererResponsableVue(Nom, IntToStr(I + 1), Liste, Avec);
    Liste = std::move(Avec);
  }
  TListeViewImportExportChamps AvecCompte;
  InsererDozeZodVue(u"DozeZod", Liste, AvecCompte);
  return AvecCompte;
}

std::vector<TypeViewImportExportChampCategorie> TImportEleve::ConstruireListeCategorie() {
  std::vector<TypeViewImportExportChampCategorie> C = {
      {u"Formation", &SAnneeEnCours}, {u"REDOUBLANT", &SAnneeEnCours},       {u"Regime", &SAnneeEnCours},
      {u"Statut", &SAnneeEnCours},    {u"ASSR1", &SAnneeEnCours},            {u"ASSR2", &SAnneeEnCours},
      {u"PSC1", &SAnneeEnCours},      {u"ClassePrec", &SAnneePrecedente},    {u"FormationPrec", &SAnneePrecedente},
      {u"EtabPrec", &SAnneePrecedente},
  };
  for (Integer I = 1; I <= 12; ++I) C.push_back({NomOption(I), &SOptions});
  return C;
}

// ---- TImportEleve: the run ------------------------------------------------------------------------

void TImportEleve::LibererImport() {
  if (FUtilitaireCorrespondanceEleve) {
    FUtilitaireCorrespondanceEleve->FermerCorrespondanceEleve();
    FUtilitaireCorrespondanceEleve.reset();
  }
  FImportResponsableDesEleves.reset();
  if (std::exchange(FTablesMAJCreees, false)) LibererTablesMAJClassePostImport();
}

void TImportEleve::TerminerImport() {
  TImportCustomEleve::TerminerImport();
  LibererImport();
}

void TImportEleve::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportCustomEleve::InitialiserImport(ACorresp);
  if (FEnSimulation) return;
  FUtilitaireCorrespondanceEleve = std::make_unique<TUtilitaireCorrespondanceEleve>(FXiBase, tiAscii, TypeSetDonneeImportKRT{});
  FUtilitaireCorrespondanceEleve->OuvrirCorrespondanceEleve();
  FUtilitaireCorrespondanceEleve->SetChangementsClasse(&GChangementsClasse);
  CreerTablesMAJClassePostImport();
  FTablesMAJCreees = true;
  if (!FImportResponsableDesEleves) FImportResponsableDesEleves = std::make_unique<TImportDataEleves>(TMID_ASCII, true);
}

template <class F>
void TImportEleve::AppelerCorrespondance(const char16_t* ALieu, F&& AAppel) {
  TBaseXiVlt* Base = FUtilitaireCorrespondanceEleve ? FUtilitaireCorrespondanceEleve->BaseXiCorrespondance() : nullptr;
  if (!Base) return;
  TRef<ITransactionBase> Niveau = Base->DebuterTransaction(cModeTransactionNormal);
  try {
    AAppel(*Base);
    if (Niveau) std::exchange(Niveau, {})->Valider();
  } catch (const Exception&) {
    if (Niveau) Niveau->Annuler();
    FLigneEnErreur = true;
    // The student by his names only: a refusal's message may quote a login.
    AjouterEvenementSiPublie(u"Base", u"Anomalie", u"Import des élèves : " + String(ALieu),
                             FEleve.Nom + u" " + FEleve.Prenom, 1);
  } catch (...) {
    if (Niveau) Niveau->Annuler();
    throw;
  }
}

Boolean TImportEleve::ValiderTuple(Integer /*ANumeroLigne*/, TCorrespondanceImport& ACorresp,
                                   const TypeHandlerImportExport& /*AHandlerErreur*/) {
  if (FEnSimulation || !FXiBase) return true;
  TXiEleve& Eleves = *FXiBase->Table<TXiEleve>();
  const TDateTime DateRef = DateReference(FXiBase);
  const TDateTime Naissance = DateNaissance(ACorresp, FDateNaiss);
  FLigneEnErreur = false;

  // 1. The record, the class, the national number.
  Eleves.InitialiserContenu(FEleve);
  const String Nom = FNom->FVal;
  const String Prenom = ChampDonneImport(ACorresp, FPrenom) ? FPrenom->FVal : String();
  Cardinal NumeroClasse = 0;
  Boolean ClasseCreee = false;
  if (ChampDonneImport(ACorresp, FClasse)) {
    NumeroClasse = ChercherOuCreerClasseImport(FClasse->FVal, ClasseCreee);
    if (ClasseCreee) AjouterCreationEntite(u"Classe", false);
  }
  const String NumeroNational = ChampDonneImport(ACorresp, FNumNation) ? FNumNation->FVal : String();

  // 2. The students' position, put back at the end of the row.
  TGardeEleveCourant Garde(Eleves);

  // 3. and 4. The exact key, else the weaker ones.
  TypeEtatEleve Etat = eeExistant;
  Cardinal NumeroEleve = Eleves.ChercherParNomPrenomNaissance(Nom, Prenom, Naissance);
  if (NumeroEleve == 0 && FUtilitaireCorrespondanceEleve) {
    Cardinal Ligne = 0;
    const Boolean Trouve =
        !NumeroNational.empty()
            ? FUtilitaireCorrespondanceEleve->TrouverElevesDeMemeNumeroNational(Nom, Prenom, Naissance, NumeroNational, Ligne)
            : FUtilitaireCorrespondanceEleve->TrouverElevesAvec2ElementsDeLaCleUniqueEtClassesDiff(Nom, Prenom, Naissance,
                                                                                                  NumeroClasse, Ligne);
    // The matcher leaves the candidate current.
    if (Trouve) {
      NumeroEleve = Eleves.Courant().NumeroArticleCourant();
      Etat = eeApparie;
    }
  }

  // 5. A student of the base: his current class, a class change proposed.
  Cardinal ClasseActuelle = 0;
  if (NumeroEleve != 0) {
    Acceder(Eleves, NumeroEleve);
    if (const TRequetesEleveVlt* Requetes = FXiBase->Requetes<TRequetesEleveVlt>()) {
      const TypeEnsembleCardinal Classes = Requetes->ClassesDEleveALaDate(NumeroEleve, DateRef + 1);
      if (Classes.Count() > 0) ClasseActuelle = Classes.GetElement(0);
    }
    if (NumeroClasse != 0 && NumeroClasse != ClasseActuelle)
      EnregistrerChangementClasse(NumeroEleve, ClasseActuelle, ClasseCreee, NumeroClasse, DateRef);
  } else {
    // 6. A new student in the class.
    if (!CreerEleveDansClasse(Nom, Prenom, Naissance, NumeroClasse, NumeroEleve) || NumeroEleve == 0) return true;
    AjouterCreationEntite(u"Eleve", true);
    Etat = eeNouveau;
  }
  const Boolean EstApparie = Etat == eeApparie;

  // 7. and 8. The stored record, then the row's identity.
  const Boolean AUneClasse = ClasseActuelle != 0 || NumeroClasse != 0;
  if (!Eleves.LireArticle(NumeroEleve, FEleveStocke)) return true;
  FEleve = FEleveStocke;
  if (EstApparie) {
    FEleve.Nom = Nom;
    FEleve.Prenom = Prenom;
    FEleve.InfoNaissance.Date = Naissance;
    FEleve.NumeroNational = NumeroNational;
    FEleve.EstExtrait = true;
  } else if (!NumeroNational.empty()) {
    FEleve.NumeroNational = NumeroNational;
  }

  // 9. The groups.
  TypeEnsembleCardinal Groupes;
  if (AUneClasse && ChampDonneImport(ACorresp, FGroupes)) {
    if (!LireGroupes(*FGroupes, Groupes)) FLigneEnErreur = true;
    // Groups none of which could be found or made propose no change.
    if (Groupes.Count() > 0) {
      if (Etat == eeNouveau)
        AffecterGroupesNouvelEleve(Groupes, NumeroEleve);
      else
        EnregistrerChangementsGroupes(Groupes, NumeroEleve, DateRef);
    }
  }

  // 10. and 11. Details and guardians.
  const Boolean DetailsChanges = MettreAJourDetailsEleve(ACorresp, EstApparie, NumeroEleve);
  ImporterResponsables(ACorresp, !EstApparie, NumeroEleve);

  Cardinal NumeroCorrespondance = 0;
  if (EstApparie) {
    // 12. Staged in the correspondence base.
    NumeroCorrespondance = StockerEleveApparie(Groupes, NumeroClasse, AUneClasse, DateRef);
    if (DetailsChanges) AjouterModificationEntite(u"Eleve", true);
  } else {
    // 13. Written.
    if (ModifierEleveSurModele(NumeroEleve, FEleve, true, false) && Etat == eeExistant && DetailsChanges)
      AjouterModificationEntite(u"Eleve", true);
    ModifierEstExtraitEleve(NumeroEleve, true);
  }

  // 14. Options.
  ImporterOptions(ACorresp, EstApparie, NumeroEleve, NumeroCorrespondance);
  if (FLigneEnErreur) ++FNbLignesErreurs;
  return true;
}

Cardinal TImportEleve::StockerEleveApparie(const TypeEnsembleCardinal& AGroupes, Cardinal ANumeroClasse,
                                           Boolean AAUneClasse, TDateTime ADateReference) {
  TUtilitaireCorrespondanceEleve& U = *FUtilitaireCorrespondanceEleve;
  TypeEleve E = FEleve;
  TypeCoordonnees C = FRecCoordonnees;
  E.NumeroDefautEtablissementBase = U.ChercherOuCreerEtablissementBase(E.NumeroDefautEtablissementBase);
  E.NumeroDernierEtablissement = U.ChercherOuCreerEtablissement(E.NumeroDernierEtablissement);
  E.ScolaritePrecedente.NumeroEtablissement = U.ChercherOuCreerEtablissement(E.ScolaritePrecedente.NumeroEtablissement);
  E.NumeroProvenance = U.ChercherOuCreerProvenance(E.NumeroProvenance);
  E.NumeroMotifDeSortie = U.ChercherOuCreerMotifDeSortie(E.NumeroMotifDeSortie);
  E.NumeroExamenScolaire = U.ChercherOuCreerExamenScolaire(E.NumeroExamenScolaire);
  E.NumeroDossierMedical = U.ChercherOuCreerDossierMedical(E.NumeroDossierMedical);
  E.NumeroCompagnieAssurance = U.ChercherOuCreerCieAssurance(E.NumeroCompagnieAssurance);
  E.InfoNaissance.NumeroVilleNaissance = U.ChercherOuCreerVille(E.InfoNaissance.NumeroVilleNaissance);
  C.NumeroVille = U.ChercherOuCreerVille(C.NumeroVille);
  E.InfoNaissance.NumeroPaysNat = U.ChercherOuCreerPays(E.InfoNaissance.NumeroPaysNat);
  E.InfoNaissance.NumeroPaysNaissance = U.ChercherOuCreerPays(E.InfoNaissance.NumeroPaysNaissance);
  C.NumeroPays = U.ChercherOuCreerPays(C.NumeroPays);
  E.ScolariteActive.NumeroMEF = U.ChercherOuCreerMEF(E.ScolariteActive.NumeroMEF);
  E.ScolaritePrecedente.NumeroMEF = U.ChercherOuCreerMEF(E.ScolaritePrecedente.NumeroMEF);
  E.ScolariteActive.NumeroRegimeEleve = U.ChercherOuCreerRegimeEleve(E.ScolariteActive.NumeroRegimeEleve);
  E.ScolariteActive.NumeroStatutEleve = U.ChercherOuCreerStatutEleve(E.ScolariteActive.NumeroStatutEleve);
  E.ScolaritePrecedente.NumeroStatutEleve = U.ChercherOuCreerStatutEleve(E.ScolaritePrecedente.NumeroStatutEleve);
  E.ScolariteActive.NumeroRegimeSortie = U.ChercherOuCreerRegimeSortie(E.ScolariteActive.NumeroRegimeSortie);
  // The civility and the contact's department would otherwise name articles of the base, not of
  // the correspondence base.
  E.NumeroCivilite = U.ChercherOuCreerCivilite(E.NumeroCivilite);
  C.NumeroDepartement = U.ChercherOuCreerDepartement(C.NumeroDepartement);
  E.NumeroDozeZod = 0;

  const Cardinal N = U.ChercherOuCreerEleveSurModele(E, C, FAuthentifiant, FAuthentifiantCAS, FAuthentifiantEnt);
  if (N == 0) return 0;
  const TDateTime Premiere = PremiereDate(FXiBase), Derniere = DerniereDate(FXiBase);
  if (const Cardinal Classe = U.ChercherOuCreerClasse(ANumeroClasse); Classe != 0)
    AppelerCorrespondance(u"classe", [&](TBaseXiVlt& B) {
      ServiceDe(&GetServiceRelationRessourceEleve, B)->AffecterEleveALaClasse(N, Classe, Premiere, Derniere);
    });
  if (AAUneClasse && AGroupes.Count() > 0) {
    TCardinalDynArray Traduits;
    for (const Cardinal G : U.ChercherOuCreerGroupe(AGroupes.GetTableau()))
      if (G != 0) Traduits.push_back(G);
    const TDateTime Debut = std::min(std::max(ADateReference, Premiere), Derniere);
    if (!Traduits.empty())
      AppelerCorrespondance(u"groupes", [&](TBaseXiVlt& B) {
        const TRef<IResultat> R = ServiceDe(&GetServiceRelationRessourceEleve, B)
                                      ->AjouterEleveAuTableauGroupes(Traduits, N, Debut, Derniere, OOT_ContinuerSiErreur);
        if (R && R->EstErreur()) throw Exception(u"groupes refusés");
      });
  }
  return N;
}

Boolean TImportEleve::MettreAJourDetailsEleve(TCorrespondanceImport& ACorresp, Boolean AEstApparie,
                                              Cardinal ANumeroEleve) {
  const TypeEleve& S = FEleveStocke;
  Boolean Cree = false;
  // 1. The other first names.
  const Boolean Prenom2 = ChampDonneImport(ACorresp, FPrenom2), Prenom3 = ChampDonneImport(ACorresp, FPrenom3);
  if (Prenom2) FEleve.Prenom2 = FPrenom2->FVal;
  if (Prenom3) FEleve.Prenom3 = FPrenom3->FVal;
  if ((Prenom2 || Prenom3) && !AEstApparie)
    TraiterPrenomsEleveImportDonnees(FEleve.Prenom, S.Prenom2, S.Prenom3, FEleve.Prenom2, FEleve.Prenom3);
  // 2. Birth town, sex, nationality.
  if (ChampDonneImport(ACorresp, FLieuNaiss)) {
    const Cardinal V = ChercherOuCreerVilleImport(FLieuNaiss->FVal, Cree);
    if (Cree) AjouterCreationEntite(u"Ville", false);
    if (V != 0) FEleve.InfoNaissance.NumeroVilleNaissance = V;
  }
  if (ChampDonneImport(ACorresp, FSexe)) FEleve.InfoNaissance.Sexe = FSexe->FVal;
  if (ChampDonneImport(ACorresp, FNation)) {
    const Cardinal P = ChercherOuCreerPaysImport(FNation->FVal, Cree);
    if (Cree) AjouterCreationEntite(u"Pays", false);
    if (P != 0) FEleve.InfoNaissance.NumeroPaysNat = P;
  }
  // 3. Entry and leaving dates.
  if (ChampDonneImport(ACorresp, FDateEntree)) FEleve.DateEntreeEtablissement = FDateEntree->FVal;
  if (ChampDonneImport(ACorresp, FDateSortie) && FDateSortie->FVal >= 0 && FDateSortie->FVal != S.DateSortieEtablissement) {
    if (!AEstApparie) ModifierDateSortieEleve(ANumeroEleve, FDateSortie->FVal);
    FEleve.DateSortieEtablissement = FDateSortie->FVal;
  }
  // 4. Last establishment.
  if (ChampDonneImport(ACorresp, FDernierEtab)) {
    const Cardinal E = ChercherOuCreerEtablissementImport(FDernierEtab->FVal, Cree);
    if (Cree) AjouterCreationEntite(u"Etablissement", false);
    if (E != 0) FEleve.NumeroDernierEtablissement = E;
  }
  // 5. The current year.
  if (Associe(ACorresp, FAnneeEnCours)) {
    TypeScolariteActive& A = FEleve.ScolariteActive;
    if (ChampDonneImport(ACorresp, FFormation)) {
      A.NumeroMEF = ChercherOuCreerMEFImport(FFormation->FVal, Cree);
      if (Cree) AjouterCreationEntite(u"MEF", false);
    }
    if (Associe(ACorresp, FRedouble)) A.Redoublant = FRedouble->FVal;
    if (ChampDonneImport(ACorresp, FRegimeEleve)) {
      A.NumeroRegimeEleve = ChercherOuCreerRegimeEleveImport(FRegimeEleve->FVal, Cree);
      if (Cree) AjouterCreationEntite(u"RegimeElv", false);
    }
    if (ChampDonneImport(ACorresp, FStatutEleve)) {
      A.NumeroStatutEleve = ChercherOuCreerStatutEleveImport(FStatutEleve->FVal, String(), Cree);
      if (Cree) AjouterCreationEntite(u"StatutElv", false);
    }
    if (ChampDonneImport(ACorresp, FASSR1)) FEleve.ASSR1 = EtatDe(FASSR1);
    if (ChampDonneImport(ACorresp, FASSR2)) FEleve.ASSR2 = EtatDe(FASSR2);
    if (ChampDonneImport(ACorresp, FPSC1)) FEleve.PSC1 = EtatDe(FPSC1);
  }
  // 6. The previous year.
  if (Associe(ACorresp, FAnneePrecedente)) {
    TypeScolaritePrecedente& P = FEleve.ScolaritePrecedente;
    if (ChampDonneImport(ACorresp, FEtabPrec)) {
      P.NumeroEtablissement = ChercherOuCreerEtablissementImport(FEtabPrec->FVal, Cree);
      if (Cree) AjouterCreationEntite(u"Etablissement", false);
    }
    if (ChampDonneImport(ACorresp, FDernFormation)) {
      P.NumeroMEF = ChercherOuCreerMEFImport(FDernFormation->FVal, Cree);
      if (Cree) AjouterCreationEntite(u"MEF", false);
    }
    if (ChampDonneImport(ACorresp, FDernClasse)) P.NomClasse = FDernClasse->FVal;
  }
  // 7. The contact.
  FRecCoordonnees = CoordonneesStockees(FXiBase, FEleve.NumeroCoordonnees);
  Boolean ContactChange = false;
  if (Associe(ACorresp, FCoordonnees)) {
    TypeListeString Autres;
    ContactChange = FCoordonnees->MettreAJourLesCoordonnees(ACorresp, FEleve.NumeroCoordonnees, FRecCoordonnees, Autres);
    if (ContactChange) {
      AjouterCreationAutresEntites(Autres);
      if (!AEstApparie) {
        const Cardinal Numero = FEleve.NumeroCoordonnees;
        if (Numero != 0 && FXiBase->Table<TXiCoordonnees>()->ArticleExiste(Numero)) {
          AppelGarde(&GetServiceCoordonnees, [&](IServiceCoordonnees& Service) { Service.ModifierSurModele(Numero, FRecCoordonnees); });
        } else {
          Cardinal Nouveau = 0;
          TypeCoordonnees Modele = FRecCoordonnees;
          if (AppelGarde(&GetServiceCoordonnees, [&](IServiceCoordonnees& Service) { Service.CreerSurModele(Modele, Nouveau); }) &&
              Nouveau != 0)
            FEleve.NumeroCoordonnees = Nouveau;
        }
      }
    }
  }
  // 8. The credentials (the logins are not details: they count for nothing).
  FAuthentifiant = AuthentifiantStocke(FXiBase, FEleve.NumeroAuthentifiant);
  FAuthentifiantEnt = AuthentifiantStocke(FXiBase, FEleve.NumeroAuthentifiantENT);
  FAuthentifiantCAS = AuthentifiantStocke(FXiBase, FEleve.NumeroAuthentifiantCAS);
  if (ChampDonneImport(ACorresp, FLogin)) {
    FAuthentifiant.Login.SetValeur(FLogin->FVal);
    if (!AEstApparie) ModifierLoginEleve(ANumeroEleve, FAuthentifiant.Login);
  }
  if (ChampDonneImport(ACorresp, FMdp)) {
    FAuthentifiant.MotDePasse.SetValeurMajuscules(FMdp->FVal);
    if (!AEstApparie) ModifierMotDePasseEleve(ANumeroEleve, FAuthentifiant.MotDePasse, false);
  }
  if (FAvecLoginsENT && GestionENTActive()) {
    if (ChampDonneImport(ACorresp, FLoginENT)) {
      FAuthentifiantEnt.Login.SetValeur(FLoginENT->FVal);
      if (!AEstApparie) ModifierLoginENTEleve(ANumeroEleve, FAuthentifiantEnt.Login);
    }
    if (ChampDonneImport(ACorresp, FLoginCAS)) {
      FAuthentifiantCAS.Login.SetValeur(FLoginCAS->FVal);
      if (!AEstApparie) ModifierLoginCASEleve(ANumeroEleve, FAuthentifiantCAS.Login);
    }
  }
  // 9. What changed.
  const TypeEleve& E = FEleve;
  return ContactChange || E.Prenom2 != S.Prenom2 || E.Prenom3 != S.Prenom3 ||
         E.InfoNaissance.NumeroVilleNaissance != S.InfoNaissance.NumeroVilleNaissance ||
         E.InfoNaissance.Sexe != S.InfoNaissance.Sexe || E.InfoNaissance.NumeroPaysNat != S.InfoNaissance.NumeroPaysNat ||
         E.DateEntreeEtablissement != S.DateEntreeEtablissement || E.DateSortieEtablissement != S.DateSortieEtablissement ||
         E.NumeroDernierEtablissement != S.NumeroDernierEtablissement || E.ASSR1 != S.ASSR1 || E.ASSR2 != S.ASSR2 ||
         E.PSC1 != S.PSC1 || E.ScolariteActive.NumeroMEF != S.ScolariteActive.NumeroMEF ||
         E.ScolariteActive.Redoublant != S.ScolariteActive.Redoublant ||
         E.ScolariteActive.NumeroRegimeEleve != S.ScolariteActive.NumeroRegimeEleve ||
         E.ScolariteActive.NumeroStatutEleve != S.ScolariteActive.NumeroStatutEleve ||
         E.ScolaritePrecedente.NumeroMEF != S.ScolaritePrecedente.NumeroMEF ||
         E.ScolaritePrecedente.NumeroEtablissement != S.ScolaritePrecedente.NumeroEtablissement ||
         E.ScolaritePrecedente.NomClasse != S.ScolaritePrecedente.NomClasse;
}

void TImportEleve::ImporterResponsables(TCorrespondanceImport& ACorresp, Boolean AAutoriseCreation,
                                        Cardinal ANumeroEleve) {
  if (ANumeroEleve == 0) return;
  const auto Present = [&](Integer I) { return Associe(ACorresp, FResp[I]) && FResp[I]->ValeurEstRenseignee(); };
  Boolean UnPresent = false;
  for (Integer I = 0; I < 5; ++I) UnPresent = UnPresent || Present(I);
  if (!UnPresent) return;
  // 1. The guardians he has now.
  TResponsablesActuels Actuels(ANumeroEleve, FXiBase);
  // One group: True when a guardian results (ANumero, ANumeroParente given back).
  const auto Chercher = [&](Integer I, Cardinal ARangLegal, Cardinal& ANumero, Cardinal& ANumeroParente) {
    TypeResponsable Responsable{};
    TypeCoordonnees Coordonnees{};
    TypeAuthentifiant Authentifiant{}, AuthentifiantENT{}, AuthentifiantCAS{};
    Boolean EstCree = false;
    TypeListeString Autres;
    const Boolean Trouve = FResp[I]->ChercherOuCreerUnResponsable(ACorresp, ANumeroEleve, AAutoriseCreation, ANumero,
                                                                   ANumeroParente, Responsable, Coordonnees, Authentifiant,
                                                                   AuthentifiantENT, AuthentifiantCAS, EstCree, Autres);
    if (!Trouve) return false;
    if (EstCree) AjouterCreationEntite(u"Responsable", false);
    AjouterCreationAutresEntites(Autres);
    if (!AAutoriseCreation && FImportResponsableDesEleves)
      FImportResponsableDesEleves->AjouterResponsableASCIIALEleve(ANumeroEleve, ANumero, Responsable, Coordonnees,
                                                                  Authentifiant, AuthentifiantENT, AuthentifiantCAS,
                                                                  ARangLegal, ANumeroParente);
    return true;
  };
  // 2. Legal guardians 1 and 2.
  Cardinal Legal[2] = {0, 0}, ParenteLegal[2] = {0, 0};
  for (Integer I = 0; I < 2; ++I) {
    if (Present(I))
      Chercher(I, Cardinal(I + 1), Legal[I], ParenteLegal[I]);
    else if (AAutoriseCreation)
      Legal[I] = Actuels.GetNoResponsableLegal(I + 1);
  }
  // 3. The other guardians.
  std::vector<std::pair<Cardinal, Cardinal>> Autres;
  for (Integer I = 2; I < 5; ++I) {
    if (Present(I)) {
      Cardinal Numero = 0, Parente = 0;
      if (Chercher(I, 0, Numero, Parente) && Numero != 0) Autres.emplace_back(Numero, Parente);
    } else if (AAutoriseCreation) {
      if (const Cardinal Numero = Actuels.Contact(I - 1)) Autres.emplace_back(Numero, 0);
    }
  }
  // 4. Applied to the student.
  if (!AAutoriseCreation || (Legal[0] == 0 && Legal[1] == 0 && Autres.empty())) return;
  TCardinalDynArray NumerosAutres;
  for (const auto& A : Autres) NumerosAutres.push_back(A.first);
  Actuels.AffecteLesNouveauxResponsables(Legal[0], Legal[1], NumerosAutres);
  // Each kinship on the link of its own guardian.
  const auto Parente = [&](Cardinal AResponsable, Cardinal AParente) {
    if (AResponsable == 0 || AParente == 0) return;
    if (const Cardinal Lien = TRelationEleveResponsable::GetArticleNumero(ANumeroEleve, AResponsable))
      ModifierLienParenteRelationEleveResponsable(Lien, AParente);
  };
  for (Integer I = 0; I < 2; ++I) Parente(Legal[I], ParenteLegal[I]);
  for (const auto& A : Autres) Parente(A.first, A.second);
  Actuels.InitialiseDestinataireBulletinEtInfosEleve();
}

void TImportEleve::ImporterOptions(TCorrespondanceImport& ACorresp, Boolean AEstApparie, Cardinal ANumeroEleve,
                                   Cardinal ANumeroEleveCorrespondance) {
  for (Integer I = 0; I < 12; ++I) {
    if (!ChampDonneImport(ACorresp, FOptions[I])) continue;
    const Cardinal Ordre = Cardinal(I + 1);
    Boolean Cree = false;
    const Cardinal Matiere = ChercherOuCreerMatiereImport(FOptions[I]->FVal, String(), Cree);
    if (Cree) AjouterCreationEntite(u"Matiere", false);
    if (Matiere == 0) continue;
    if (AEstApparie) {
      if (ANumeroEleveCorrespondance == 0) continue;
      const Cardinal MatiereCorrespondance = FUtilitaireCorrespondanceEleve->ChercherOuCreerMatiere(Matiere);
      if (MatiereCorrespondance == 0) continue;
      AppelerCorrespondance(u"option", [&](TBaseXiVlt& B) {
        Cardinal N = 0;
        ServiceDe(&GetServiceRelationMatiereEleve, B)
            ->Creer(MatiereCorrespondance, ANumeroEleveCorrespondance, Ordre, IA_EnCours, SansModalite, N);
      });
    } else {
      AjouterMatiereALEleve(Matiere, ANumeroEleve, Ordre, false, IA_EnCours);
    }
  }
}

void TImportEleve::EnregistrerChangementClasse(Cardinal ANumeroEleve, Cardinal AAncienneClasse, Boolean AClasseCreee,
                                               Cardinal ANouvelleClasse, TDateTime ADateReference) {
  TXiMAJClassePostImport* Table = TableMAJClassePostImport();
  TXiEleve& Eleves = *FXiBase->Table<TXiEleve>();
  TypeEleve Eleve{};
  if (!Table || !Eleves.LireArticle(ANumeroEleve, Eleve)) return;
  TypeMAJClassePostImport Titre{};
  Titre.IdentEleveVLT = Eleve.Ident;
  Titre.EnLigneTitre = true;
  TypeMAJClassePostImport L{};
  L.IdentEleveVLT = Eleve.Ident;
  L.NumeroOldRessource = AAncienneClasse;
  L.NumeroNewRessource = ANouvelleClasse;
  L.RessourceClasse = true;
  L.NewRessourceEstKrT = false;
  const TDateTime Reference = std::floor(ADateReference);
  if (AAncienneClasse != 0) {
    TDateTime Sortie = Reference;
    {
      TGardeEleveCourant Garde(Eleves);
      Acceder(Eleves, ANumeroEleve);
      const TDateTime DernierNote = DateDernierDevoirNoteDeLEleveCourant(DateSansFin);
      if (DernierNote > 0) Sortie = std::max(Sortie, std::floor(DernierNote) + 1);
    }
    if (ANouvelleClasse != 0 && !AClasseCreee) {
      const TDateTime DernierClasse = DateDernierDevoirDeLaClasse(ANouvelleClasse, DateSansFin);
      if (DernierClasse > 0) Sortie = std::max(Sortie, std::floor(DernierClasse));
    }
    L.DateMinSortie = L.DateSortie = Sortie;
    L.DateMinEntree = L.DateEntree = Sortie + 1;
  } else {
    const TDateTime D = std::max(Reference, std::floor(Eleve.DateEntreeEtablissement));
    L.DateMinSortie = L.DateSortie = L.DateMinEntree = L.DateEntree = D;
  }
  // The title row is there already when the student has a group change.
  for (const TypeMAJClassePostImport* R : {&Titre, &L}) {
    try {
      Table->Creer(*R);
    } catch (const Exception&) {
    }
  }
}

void TImportEleve::ValiderEtTransfererImport(const TypeHandlerImportExport& /*AHandlerErreur*/,
                                             TCorrespondanceImport& /*ACorresp*/) {
  if (FEnSimulation) return;
  // 1. and 2. The matched students settled, the matcher freed.
  if (FUtilitaireCorrespondanceEleve) {
    TUtilitaireCorrespondanceEleve& U = *FUtilitaireCorrespondanceEleve;
    if (U.NombreCorrespondanceEleve() > 0) {
      U.FModificationAutorisee = true;
      U.FCreationAutorisee = true;
      TAssociationCardinalCardinal Association(0, false);
      if (GAfficheurCorrespondance) {
        if (GAfficheurCorrespondance(U, Association) && FImportResponsableDesEleves) {
          Cardinal Cle = 0, Valeur = 0;
          for (Boolean Encore = Association.Premier(Cle, Valeur); Encore; Encore = Association.Suivant(Cle, Valeur))
            FImportResponsableDesEleves->SetCorrespondanceEleve(Cle, Valeur);
        }
      } else {
        AfficherMessageTexte(Texte(SMiseEnCorrespondance),
                             IntToStr(U.NombreCorrespondanceEleve()) +
                                 u" élève(s) à mettre en correspondance : aucun écran pour les confirmer, rien n'est changé.",
                             TypeGenreMessage::Information);
      }
    }
    FNbLignesErreurs += U.NombreEchecs();
    U.FermerCorrespondanceEleve();
    FUtilitaireCorrespondanceEleve.reset();
  }
  // 3. The class and group changes.
  if (NombreLignesMAJClassePostImport() > 0) AfficherMAJClassePostImport(0, 2, true);
  if (std::exchange(FTablesMAJCreees, false)) LibererTablesMAJClassePostImport();
  // 4. The deferred guardians.
  if (FImportResponsableDesEleves) {
    FImportResponsableDesEleves->Sauvegarder();
    FImportResponsableDesEleves.reset();
  }
}

// ---- TImportGroupeEleve -------------------------------------------------------------------------

void TImportGroupeEleve::DeclarerChamps() {
  TImportVLT::DeclarerChamps();
  FNom = new TChampImportString(u"NOM", true, 25);
  AjouterChamp(FNom);
  FPrenom = new TChampImportString(u"PRENOM", true, 25);
  AjouterChamp(FPrenom);
  FDateNaiss = new TChampImportDate(u"DATEDENAIS", true);
  AjouterChamp(FDateNaiss);
  FGroupes = new TChampImportListe(u"Groupe", true);
  AjouterChamp(FGroupes);
}

TListeViewImportExportChamps TImportGroupeEleve::ConstruireListeViewChamps() {
  return {{u"NOM", &SNom, 25}, {u"PRENOM", &SPrenom, 25}, {u"DATEDENAIS", &SDateDeNaissance, 10}, {u"Groupe", &SGroupes, 255}};
}

void TImportGroupeEleve::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportCustomEleve::InitialiserImport(ACorresp);
  if (FEnSimulation) return;
  CreerTablesMAJClassePostImport();
  FTablesMAJCreees = true;
}

void TImportGroupeEleve::TerminerImport() {
  TImportCustomEleve::TerminerImport();
  if (std::exchange(FTablesMAJCreees, false)) LibererTablesMAJClassePostImport();
}

Boolean TImportGroupeEleve::ValiderTuple(Integer /*ANumeroLigne*/, TCorrespondanceImport& ACorresp,
                                         const TypeHandlerImportExport& /*AHandlerErreur*/) {
  if (FEnSimulation || !FXiBase) return true;
  TXiEleve& Eleves = *FXiBase->Table<TXiEleve>();
  const TDateTime DateRef = DateReference(FXiBase);
  const TDateTime Naissance = DateNaissance(ACorresp, FDateNaiss);
  TGardeEleveCourant Garde(Eleves);
  Boolean Nouveau = false;
  Cardinal NumeroEleve = Eleves.ChercherParNomPrenomNaissance(FNom->FVal, FPrenom->FVal, Naissance);
  if (NumeroEleve == 0) {
    Cardinal Cree = 0;
    if (CreerEleveDansClasse(FNom->FVal, FPrenom->FVal, Naissance, 0, Cree))
      NumeroEleve = Eleves.ChercherParNomPrenomNaissance(FNom->FVal, FPrenom->FVal, Naissance);
    if (NumeroEleve == 0) return true;
    AjouterCreationEntite(u"Eleve", false);
    Nouveau = true;
  }
  const TRequetesEleveVlt* Requetes = FXiBase->Requetes<TRequetesEleveVlt>();
  if (!Requetes || Requetes->ClassesDEleveALaDate(NumeroEleve, DateRef + 1).Count() == 0) return true;
  if (!ChampDonneImport(ACorresp, FGroupes)) return true;
  TypeEnsembleCardinal Groupes;
  if (!LireGroupes(*FGroupes, Groupes)) {
    ++FNbLignesErreurs;
    return true;
  }
  if (Groupes.Count() == 0) return true;
  if (Nouveau)
    AffecterGroupesNouvelEleve(Groupes, NumeroEleve);
  else if (EnregistrerChangementsGroupes(Groupes, NumeroEleve, DateRef))
    AjouterModificationEntite(u"GroupeElv", true);
  return true;
}

void TImportGroupeEleve::ValiderEtTransfererImport(const TypeHandlerImportExport& /*AHandlerErreur*/,
                                                   TCorrespondanceImport& /*ACorresp*/) {
  if (FEnSimulation) return;
  if (NombreLignesMAJClassePostImport() > 0) AfficherMAJClassePostImport(0, 2, true);
  if (std::exchange(FTablesMAJCreees, false)) LibererTablesMAJClassePostImport();
}

// ---- The matching screen ----------------------------------------------------------------------

TAfficheurCorrespondanceEleve DefinirAfficheurCorrespondanceEleve(TAfficheurCorrespondanceEleve AAfficheur) {
  return std::exchange(GAfficheurCorrespondance, std::move(AAfficheur));
}

Boolean AccepterToutesCorrespondancesEleve(TUtilitaireCorrespondanceEleve& AUtilitaire,
                                           TAssociationCardinalCardinal& AAssociation) {
  AUtilitaire.Valider();
  const TAssociationCardinalCardinal& Creations = AUtilitaire.AssociationCorrespondanceEleve();
  const Integer N = AUtilitaire.NombreCorrespondanceEleve();
  for (Integer Ligne = 1; Ligne <= N; ++Ligne) {
    const TypeCorrespondanceEleve Row = AUtilitaire.ContenuDeLigne(Cardinal(Ligne));
    if (Row.NumeroEleveVLT == 0) continue;
    // A confirmed pair keeps the candidate; a rejected one settles as the student made for it.
    AAssociation.SetValeur(Row.NumeroEleveVLT, Row.Correspond ? Row.NumeroEleveVLT : Creations.GetValeur(Row.NumeroEleveVLT));
  }
  return true;
}

TypeListeString DescriptionCorrespondancesEleve(const TUtilitaireCorrespondanceEleve& AUtilitaire) {
  TypeListeString Lignes;
  TBaseXiDor* Base = BaseXiDorHelpers();
  const Integer N = AUtilitaire.NombreCorrespondanceEleve();
  for (Integer Ligne = 1; Ligne <= N; ++Ligne) {
    const TypeCorrespondanceEleve Row = AUtilitaire.ContenuDeLigne(Cardinal(Ligne));
    String Texte = Row.NomEleveImport + u" " + Row.PrenomEleveImport;
    if (Row.DateNaisEleveImport > 0) Texte += u" (" + DateEnTexteImport(Row.DateNaisEleveImport, TConventionsImport{}) + u")";
    TypeEleve E{};
    if (Base && Row.NumeroEleveVLT != 0 && Base->Table<TXiEleve>()->LireArticle(Row.NumeroEleveVLT, E))
      Texte += u" : " + E.Nom + u" " + E.Prenom;
    Lignes.Ajouter(Texte);
  }
  return Lignes;
}

}  // namespace qv
