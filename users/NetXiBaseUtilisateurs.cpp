#include "users/NetXiBaseUtilisateurs.h"

#include "core/config/JournalEvenements.h"
#include "store/ConversionsReferences.h"
#include "users/OutilsTablesUTI.h"
#include "users/NetBaseUtilisateurs.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetXiBaseUtilisateurs, TNetXiMonoFichier)
QV_DEFINIR_CLASSE(TNetDozeZodUTI, TNetXiBaseUtilisateurs)
QV_DEFINIR_CLASSE(TNetProfilServeur, TNetXiBaseUtilisateurs)
QV_DEFINIR_CLASSE(TNetUtilisateur, TNetXiBaseUtilisateurs)
QV_DEFINIR_CLASSE(TNetUtilisateurAvant_3_0_1, TNetXiBaseUtilisateurs)
QV_DEFINIR_CLASSE(TNetGroupeUtilisateurs, TNetXiBaseUtilisateurs)
QV_DEFINIR_CLASSE(TNetGroupeUtilisateursAvant_3_0_1, TNetXiBaseUtilisateurs)
QV_DEFINIR_CLASSE(TNetAffectationUtilisateur, TNetXiBaseUtilisateurs)

// ---------------------------------------------------------------------------------------------
// The stored table of the users base

void TNetXiBaseUtilisateurs::EcrireEtat(IFormatter*) {}

void TNetXiBaseUtilisateurs::LireEtat(IFormatter*) {}

void TNetXiBaseUtilisateurs::ApresModification(Integer AGenre, Cardinal ANumero) {
  TNetXiMonoFichier::ApresModification(AGenre, ANumero);
  TNetBaseUtilisateurs* Base = GetNetBaseUtilisateurs();
  if (!Base || Base->GetModeOuverture() == GOF_Aucun || Base->AEtat(EB_Lecture)) return;
  try {
    TRef<IErreur> Erreur;
    Base->Ecrire(nullptr, nullptr, Erreur);
    if (Erreur) throw EExceptionEcritureFichier(TRef<IResultat>(Erreur));
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"TNetXiBaseUtilisateurs::ApresModification");
  }
}

TNetBaseUtilisateurs* TNetXiBaseUtilisateurs::GetNetBaseUtilisateurs() const {
  return dynamic_cast<TNetBaseUtilisateurs*>(GetProprietaire());
}

TXiClientServeur_* TNetXiBaseUtilisateurs::TableDonnee(const String& ANom) const {
  TNetBaseUtilisateurs* Base = GetNetBaseUtilisateurs();
  TNetXi* Donnee = Base ? Base->TrouverNetXi(ANom) : nullptr;
  return Donnee ? Donnee->GetTable() : nullptr;
}

IInterventionsBaseUtilisateurs* TNetXiBaseUtilisateurs::Interventions() const {
  TNetBaseUtilisateurs* Base = GetNetBaseUtilisateurs();
  return Base ? Base->GetInterventions() : nullptr;
}

TypeVersion TNetXiBaseUtilisateurs::VersionOrigine() const {
  IInfosNetBase* Infos = GetInfosNetBase();
  return Infos ? Infos->GetVersionOrigine() : TypeVersion{};
}

namespace {

// An ordinal read from a file as an enumeration value; an unknown one gives ARepli and an error.
template <class E>
E EnumerationStockeeLue(Cardinal AValeur, E AMax, E ARepli, const char16_t* AChamp, TNetXiBaseUtilisateurs& ATable,
                 TRef<IErreur>& AErreur) {
  if (AValeur <= static_cast<Cardinal>(AMax)) return static_cast<E>(AValeur);
  ATable.AjouterErreurDeserialisation(AErreur, Texte(SValeurEnumerationInconnue, {String(AChamp), AValeur}));
  return ARepli;
}

// A user's stored record (either layout) into the in-memory record, the DozeZod account apart.
template <class TNet>
void ConvertirUtilisateurStocke(const TNet& ANet, TypeUtilisateur& AXi, TNetXiBaseUtilisateurs& ATable, TRef<IErreur>& AErreur) {
  AXi.Ident = ANet.Ident;
  AXi.GenreUtilisateur = EnumerationStockeeLue(ANet.GenreUtilisateur, GU_Standard, GU_Standard, u"GenreUtilisateur", ATable,
                                        AErreur);
  AXi.NomUtilisateur = ANet.NomUtilisateur;
  AXi.LoginUtilisateur.DepuisHexa(ANet.LoginUtilisateurHexa);
  AXi.MotDePasse.DepuisHexa(ANet.MotDePasseHexa);
  AXi.MDPModifiable = ANet.MDPModifiable;
  AXi.AdminPotentiel = ANet.AdminPotentiel;
  AXi.Email = ANet.Email;
  AXi.IdentifiantLDAP = ANet.IdentifiantLDAP;
  AXi.Synchronise = true;
}

// A group read: an administration group receives the interventions' default rights; another
// group read from a file older than the users base has its rights converted by them.
template <class TNet>
void ConvertirGroupeStocke(const TNet& ANet, TypeGroupeUtilisateurs& AXi, TNetXiBaseUtilisateurs& ATable, TRef<IErreur>& AErreur) {
  AXi.Ident = ANet.Ident;
  AXi.Nom = ANet.Nom;
  AXi.Autorisations = EnumerationStockeeLue(ANet.Autorisations, GA_Consult, GA_Consult, u"Autorisations", ATable, AErreur);
  AXi.Droits = ANet.Droits;
  AXi.DeconnexionAuto = ANet.DeconnexionAuto;
  AXi.DelaiDeconnexion = ANet.DelaiDeconnexion;
  AXi.Synchronise = true;
  TNetBaseUtilisateurs* Base = ATable.GetNetBaseUtilisateurs();
  IInterventionsBaseUtilisateurs* Interventions = Base ? Base->GetInterventions() : nullptr;
  if (!Interventions) return;
  if (AXi.Autorisations == GA_Admin)
    Interventions->GetDroitsParDefaut(AXi.Droits);
  else if (VersionInferieure(Base->GetVersionOrigine(), Base->GetVersionProgramme()))
    Interventions->ConvertirDroitsGroupe(Base->GetVersionOrigine(), AXi.Droits);
}

// The references of an assignment: the stored table of the referenced articles, the ident in
// the stored record, the number in the in-memory record.
struct TReferenceAffectation {
  const char16_t* Donnee;
  Cardinal TypeNetAffectationUtilisateur::*Ident;
  Cardinal TypeAffectationUtilisateur::*Numero;
};
constexpr TReferenceAffectation ReferencesAffectation[] = {
    {CNomDonneeProfilServeur, &TypeNetAffectationUtilisateur::IdentProfilServeur,
     &TypeAffectationUtilisateur::NumeroProfilServeur},
    {CNomDonneeUtilisateur, &TypeNetAffectationUtilisateur::IdentUtilisateur,
     &TypeAffectationUtilisateur::NumeroUtilisateur},
    {CNomDonneeGroupeUtilisateurs, &TypeNetAffectationUtilisateur::IdentGroupeUtilisateurs,
     &TypeAffectationUtilisateur::NumeroGroupeUtilisateurs},
};

}  // namespace

namespace {

// The fields an account and its stored record share, from one to the other.
template <class TSource, class TCible>
void CopierChampsDozeZod(const TSource& ASource, TCible& ACible) {
  ACible.Ident = ASource.Ident;
  ACible.Email = ASource.Email;
  ACible.MotDePasse = ASource.MotDePasse;
  ACible.Guid = ASource.Guid;
  ACible.Etat = ASource.Etat;
  ACible.Details = ASource.Details;
}

// The fields a profile and its stored record share (the host's address apart).
template <class TSource, class TCible>
void CopierChampsProfil(const TSource& ASource, TCible& ACible) {
  ACible.Ident = ASource.Ident;
  ACible.Nom = ASource.Nom;
  ACible.PortTcpEcoute = ASource.PortTcpEcoute;
  ACible.BaseAssociee = ASource.BaseAssociee;
  ACible.PosteHote = ASource.PosteHote;
  ACible.Iconifier = ASource.Iconifier;
  ACible.DemarrerEnService = ASource.DemarrerEnService;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// DozeZod accounts

void TNetDozeZodUTI::ConvertirNetEnXi(const TypeNetDozeZod& ANet, TypeDozeZod& AXi, TRef<IErreur>&, Integer) {
  CopierChampsDozeZod(ANet, AXi);
  AXi.Synchronise = true;
}

void TNetDozeZodUTI::ConvertirXiEnNet(const TypeDozeZod& AXi, TypeNetDozeZod& ANet, TRef<IErreur>&, Cardinal, Integer) {
  CopierChampsDozeZod(AXi, ANet);
}

// ---------------------------------------------------------------------------------------------
// Server profiles

void TNetProfilServeur::ConvertirNetEnXi(const TypeNetProfilServeur& ANet, TypeProfilServeur& AXi, TRef<IErreur>&,
                                         Integer) {
  CopierChampsProfil(ANet, AXi);
  AXi.AdresseHote = TypeAdresseHote{};
  AXi.AdresseHote.Adresse = ANet.AdresseHote;
  AXi.Charge = false;
  AXi.EnService = false;
  AXi.HeureActivation = 0;
  AXi.Synchronise = true;
  const TypeVersion Origine = VersionOrigine();
  if (IInterventionsBaseUtilisateurs* I = Interventions(); I && VersionInferieure(Origine, CreerVersion({2})))
    I->ConvertirProfilServeur(Origine, AXi);
}

void TNetProfilServeur::ConvertirXiEnNet(const TypeProfilServeur& AXi, TypeNetProfilServeur& ANet, TRef<IErreur>&, Cardinal, Integer) {
  CopierChampsProfil(AXi, ANet);
  ANet.AdresseHote = AXi.AdresseHote.Adresse;
}

void TNetProfilServeur::EcrireEtat(IFormatter* AFormatter) {
  TXiClientServeur_* Table = GetTable();
  const TCardinalDynArray Numeros = Table ? Table->ListeNumeros() : TCardinalDynArray{};
  AFormatter->EcrireInteger(CMarqueurEtatProfils);
  AFormatter->EcrireInteger(static_cast<Integer>(Numeros.size()));
  TypeProfilServeur Profil;
  for (Cardinal Numero : Numeros) {
    Table->LireArticle(Numero, &Profil);
    AFormatter->EcrireCardinal(Profil.Ident);
    AFormatter->EcrireBooleen(Profil.Charge);
    AFormatter->EcrireBooleen(Profil.EnService);
    AFormatter->EcrireDateTime(Profil.HeureActivation);
  }
}

void TNetProfilServeur::LireEtat(IFormatter* AFormatter) {
  TXiClientServeur_* Table = GetTable();
  Integer Marqueur = 0;
  if (AFormatter->LireInteger(Marqueur) < 0 || Marqueur != CMarqueurEtatProfils)
    throw Exception(Texte(SDecalageEtatProfils));
  Integer Nombre = 0;
  if (AFormatter->LireInteger(Nombre) < 0) throw Exception(Texte(SDecalageEtatProfils));
  if (!Table || Nombre != static_cast<Integer>(Table->NombreArticles()))
    throw Exception(Texte(SDecalageNombreArticlesEtat));
  for (Integer I = 0; I < Nombre; ++I) {
    Cardinal Ident = 0;
    Boolean Charge = false, EnService = false;
    TDateTime Heure = 0;
    if (AFormatter->LireCardinal(Ident) < 0 || AFormatter->LireBooleen(Charge) < 0 ||
        AFormatter->LireBooleen(EnService) < 0 || AFormatter->LireDateTime(Heure) < 0)
      throw Exception(Texte(SDecalageEtatProfils));
    const Cardinal Numero = Table->NumeroDeIdent(Ident);
    if (Numero == 0) continue;
    TypeProfilServeur Profil;
    Table->LireArticle(Numero, &Profil);
    Profil.Charge = Charge;
    Profil.EnService = EnService;
    Profil.HeureActivation = Heure;
    detail_uti::ModifierSansControle(*Table, Numero, &Profil);
  }
}

// ---------------------------------------------------------------------------------------------
// Users

void TNetUtilisateur::ConvertirNetEnXi(const TypeNetUtilisateur& ANet, TypeUtilisateur& AXi, TRef<IErreur>& AErreur,
                                       Integer) {
  ConvertirUtilisateurStocke(ANet, AXi, *this, AErreur);
  AXi.NumeroDozeZod = IdentVersNumero(TableDonnee(CNomDonneeDozeZod), ANet.IdentDozeZod, false, 0, false, AErreur, this);
}

void TNetUtilisateur::ConvertirXiEnNet(const TypeUtilisateur& AXi, TypeNetUtilisateur& ANet, TRef<IErreur>& AErreur, Cardinal, Integer) {
  ANet.Ident = AXi.Ident;
  ANet.GenreUtilisateur = static_cast<Cardinal>(AXi.GenreUtilisateur);
  ANet.NomUtilisateur = AXi.NomUtilisateur;
  ANet.LoginUtilisateurHexa = AXi.LoginUtilisateur.EnHexa();
  ANet.MotDePasseHexa = AXi.MotDePasse.EnHexa();
  ANet.MDPModifiable = AXi.MDPModifiable;
  ANet.AdminPotentiel = AXi.AdminPotentiel;
  ANet.Email = AXi.Email;
  ANet.IdentifiantLDAP = AXi.IdentifiantLDAP;
  ANet.IdentDozeZod = NumeroVersIdent(TableDonnee(CNomDonneeDozeZod), AXi.NumeroDozeZod, false, 0, false, AErreur, this);
}

void TNetUtilisateurAvant_3_0_1::ConvertirNetEnXi(const TypeNetUtilisateurAvant_3_0_1& ANet, TypeUtilisateur& AXi,
                                                  TRef<IErreur>& AErreur, Integer) {
  ConvertirUtilisateurStocke(ANet, AXi, *this, AErreur);
}

// ---------------------------------------------------------------------------------------------
// Groups

void TNetGroupeUtilisateurs::ConvertirNetEnXi(const TypeNetGroupeUtilisateurs& ANet, TypeGroupeUtilisateurs& AXi,
                                              TRef<IErreur>& AErreur, Integer) {
  ConvertirGroupeStocke(ANet, AXi, *this, AErreur);
  AXi.NumeroDozeZod = IdentVersNumero(TableDonnee(CNomDonneeDozeZod), ANet.IdentDozeZod, false, 0, false, AErreur, this);
}

void TNetGroupeUtilisateurs::ConvertirXiEnNet(const TypeGroupeUtilisateurs& AXi, TypeNetGroupeUtilisateurs& ANet,
                                              TRef<IErreur>& AErreur, Cardinal, Integer) {
  ANet.Ident = AXi.Ident;
  ANet.Nom = AXi.Nom;
  ANet.Autorisations = static_cast<Cardinal>(AXi.Autorisations);
  ANet.Droits = AXi.Droits;
  ANet.DeconnexionAuto = AXi.DeconnexionAuto;
  ANet.DelaiDeconnexion = AXi.DelaiDeconnexion;
  ANet.IdentDozeZod = NumeroVersIdent(TableDonnee(CNomDonneeDozeZod), AXi.NumeroDozeZod, false, 0, false, AErreur, this);
}

void TNetGroupeUtilisateursAvant_3_0_1::ConvertirNetEnXi(const TypeNetGroupeUtilisateursAvant_3_0_1& ANet,
                                                         TypeGroupeUtilisateurs& AXi, TRef<IErreur>& AErreur, Integer) {
  ConvertirGroupeStocke(ANet, AXi, *this, AErreur);
}

// ---------------------------------------------------------------------------------------------
// Assignments

void TNetAffectationUtilisateur::ConvertirNetEnXi(const TypeNetAffectationUtilisateur& ANet,
                                                  TypeAffectationUtilisateur& AXi, TRef<IErreur>& AErreur, Integer) {
  AXi.Ident = ANet.Ident;
  for (const TReferenceAffectation& R : ReferencesAffectation)
    AXi.*R.Numero = IdentVersNumero(TableDonnee(R.Donnee), ANet.*R.Ident, true, 0, false, AErreur, this);
  AXi.Synchronise = true;
}

void TNetAffectationUtilisateur::ConvertirXiEnNet(const TypeAffectationUtilisateur& AXi,
                                                  TypeNetAffectationUtilisateur& ANet, TRef<IErreur>& AErreur, Cardinal, Integer) {
  ANet.Ident = AXi.Ident;
  for (const TReferenceAffectation& R : ReferencesAffectation)
    ANet.*R.Ident = NumeroVersIdent(TableDonnee(R.Donnee), AXi.*R.Numero, true, 0, false, AErreur, this);
}

}  // namespace qv
