/*
 * Carries one change of a users-base record across the network and replays it on the receiver's
 * copy of the base. The shared base class moves the kind of change and the ident and drives the
 * replay in Traiter; each derived order supplies its record's field sequence, its table and its
 * notifier. DeserialiserRequete has to fill the kind, the ident and the record before Traiter uses
 * them. Each record is written and read by a pair of methods that must keep the same field order,
 * since the formatter is given values without names.
 */
#include "users/OrdresModificationBaseUtilisateurs.h"

#include <exception>

#include "core/base/Exception.h"
#include "services/NotificationsUtilisateurs.h"
#include "store/NetBase.h"
#include "store/NetXi.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/I_GestionNetBaseUtilisateurs.h"
#include "users/NetBaseUtilisateurs.h"
#include "users/OutilsTablesUTI.h"
#include "common/TableCP_DozeZod.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {

QV_DEFINIR_CLASSE(TOrdreModificationBaseUtilisateurs, TCommandeReseau)
QV_DEFINIR_CLASSE(TOrdreModificationUtilisateur, TOrdreModificationBaseUtilisateurs)
QV_DEFINIR_CLASSE(TOrdreModificationGroupeUtilisateurs, TOrdreModificationBaseUtilisateurs)
QV_DEFINIR_CLASSE(TOrdreModificationAffectationUtilisateur, TOrdreModificationBaseUtilisateurs)
QV_DEFINIR_CLASSE(TOrdreModificationProfilServeur, TOrdreModificationBaseUtilisateurs)

namespace {

// References travel as idents: the sender's numbers become idents, the receiver's idents
// numbers, through the users base of the process (0 without it, or for an unknown value).
Cardinal IdentEnvoye(TXiClientServeur_* ATable, Cardinal ANumero) {
  // An empty reference goes out as 0 without a lookup.
  return ATable && ANumero != 0 ? ATable->IdentDeNumero(ANumero) : 0;
}
Cardinal NumeroRecu(TXiClientServeur_* ATable, Cardinal AIdent) {
  // The lookup runs in the receiver's table when the order is read, and the order keeps the
  // number, not the ident. A referenced record therefore has to be in the receiver's base before
  // the order that names it is read.
  return ATable && AIdent != 0 ? ATable->NumeroDeIdent(AIdent) : 0;
}

// An enumeration carried as a 32-bit signed ordinal; a value outside E's is refused.
template <class E>
void LireOrdinal(IFormatter* AFormatter, E& AValeur) {
  // Read as a plain Integer so that the bounds are tested before the value becomes an E.
  Integer Ordinal = 0;
  AFormatter->LireInteger(Ordinal);
  const TInfoType* Info = InfoType<E>();
  // Both bounds are accepted values: with bounds 0 and 2, an ordinal of 2 passes while -1 and 3
  // throw.
  if (Ordinal < Info->FMinimum || Ordinal > Info->FMaximum) throw EReadError(Texte(SOrdinalHorsBornes, {Ordinal}));
  AValeur = static_cast<E>(Ordinal);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TOrdreModificationBaseUtilisateurs

TOrdreModificationBaseUtilisateurs::TOrdreModificationBaseUtilisateurs(const TRef<IInterlocuteur>& AInterlocuteur,
                                                                       Cardinal AIdent, TypeGenreModif AGenreModif)
    : TCommandeReseau(AInterlocuteur) {
  FIdent = AIdent;
  FGenreModif = AGenreModif;
}

// The kind goes out ahead of the record because the reader needs it to know whether a record
// follows. A deletion needs no values: the ident is enough to find the article.
void TOrdreModificationBaseUtilisateurs::SerialiserRequete(IFormatter* AFormatter,
                                                           const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->EcrireInteger(static_cast<Integer>(FGenreModif));
  AFormatter->EcrireCardinal(FIdent);
  if (FGenreModif != GM_Suppression) EcrireEnregistrement(AFormatter);
}

void TOrdreModificationBaseUtilisateurs::DeserialiserRequete(IFormatter* AFormatter,
                                                             const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  Integer Genre = 0;
  AFormatter->LireInteger(Genre);
  // The test relies on GM_Creation having the lowest ordinal and GM_Suppression the highest; a
  // kind declared outside that range would be refused here.
  if (Genre < GM_Creation || Genre > GM_Suppression) throw EReadError(Texte(SGenreModifInconnu, {Genre}));
  FGenreModif = static_cast<TypeGenreModif>(Genre);
  AFormatter->LireCardinal(FIdent);
  // Must mirror the sender's condition: reading a record for a deletion would consume bytes that
  // were not written for it.
  if (FGenreModif != GM_Suppression) LireEnregistrement(AFormatter);
}

void TOrdreModificationBaseUtilisateurs::Traiter(TRef<IResultat>& AResultat) {
  // Cleared before the early returns, so that an order with nothing to apply also ends without a
  // result.
  AResultat.Vider();
  const TRef<IGestionNetBaseUtilisateurs> Gestion = GetGestionNetBaseUtilisateurs();
  if (!Gestion) return;
  TNetBase* NetBase = Gestion->GetNetBase();
  // The cast gives null for a base of another type, which the test below treats like a missing
  // one.
  auto* Base = dynamic_cast<TBaseXiUtilisateurs*>(Gestion->GetBaseXi());
  // The server's own base is the source of the orders: it never applies one.
  if (!NetBase || !Base || Base->CoteServeur()) return;
  TXiClientServeur_* LTable = Table(*Base);
  TNetXi* NetXi = nullptr;
  // The stored table is recognised by the address of the in-memory table it serves, and the first
  // match ends the search. A null LTable skips the loop and leaves through the return below.
  for (Integer I = 0; LTable && I < NetBase->NombreNetXi() && !NetXi; ++I)
    if (NetBase->GetNetXi(I)->GetTable() == LTable) NetXi = NetBase->GetNetXi(I);
  if (!NetXi) return;

  const auto Genre = static_cast<Integer>(FGenreModif);
  // A creation has no article yet, hence 0. For the other kinds 0 means an ident that this base
  // does not know, and the switch then changes nothing.
  Cardinal Numero = FGenreModif == GM_Creation ? 0 : LTable->NumeroDeIdent(FIdent);
  // A deletion passes a null record because none was transmitted. The call stands outside the try
  // block: if it throws, neither the change nor the after-change step takes place.
  NetXi->AvantModification(Genre, Numero, FGenreModif == GM_Suppression ? nullptr : Enregistrement());
  // A refused change still ends with the after-change step; the refusal then goes on.
  bool Fait = false;
  // Holds whatever was thrown with its original type, so that the caller receives the same
  // exception after the delay.
  std::exception_ptr Echec;
  try {
    switch (FGenreModif) {
      case GM_Creation:
        // The record keeps the sender's ident; the counter follows it.
        Numero = LTable->CreerEnMemoire(Enregistrement());
        // LeverRefus does not return, so the counter is raised only for an article that really
        // exists.
        if (Numero == 0) detail_uti::LeverRefus(*LTable, false);
        // With the counter at 10, a received ident of 14 raises it to 14, while an ident of 7
        // leaves it at 10. Without this, a later creation here could be given an ident already in
        // use.
        detail_uti::ReleverCompteurIdent(*LTable, LTable->IdentDeNumero(Numero));
        Fait = true;
        break;
      case GM_Modification:
        // The ident is overwritten inside the order's own record before the change: an order for
        // ident 7 whose record says 9 updates article 7, which stays 7. An unknown article is
        // skipped without an error.
        if (Numero != 0) {
          // An article keeps its ident whatever the record says.
          if (const TInfoChamp* Champ = LTable->ChampIdent())
            *static_cast<Cardinal*>(Champ->Valeur(Enregistrement())) = FIdent;
          detail_uti::ModifierSansControle(*LTable, Numero, Enregistrement());
          Fait = true;
        }
        break;
      case GM_Suppression:
        // A refused deletion is not raised, unlike the other two kinds: Fait stays false and no
        // notification goes out.
        if (Numero != 0) Fait = LTable->SupprimerEnMemoire(Numero);
        break;
    }
  } catch (...) {
    Echec = std::current_exception();
  }
  // Listeners receive the ident rather than the number, which remains meaningful after a deletion.
  // They run before the after-change step.
  if (Fait) Notifieur().Notifier(Genre, FIdent, LTable);
  // After a successful creation Numero is the new article's number, whereas the before-change step
  // received 0. This step also runs when nothing was changed.
  NetXi->ApresModification(Genre, Numero);
  if (Echec) std::rethrow_exception(Echec);
}

// ---------------------------------------------------------------------------------------------
// The user

TOrdreModificationUtilisateur::TOrdreModificationUtilisateur(const TRef<IInterlocuteur>& AInterlocuteur,
                                                             const TypeUtilisateur& AUtilisateur, Cardinal AIdent,
                                                             TypeGenreModif AGenreModif)
    : TOrdreModificationBaseUtilisateurs(AInterlocuteur, AIdent, AGenreModif), FUtilisateur(AUtilisateur) {}

void TOrdreModificationUtilisateur::EcrireEnregistrement(IFormatter* AFormatter) {
  const TypeUtilisateur& U = FUtilisateur;
  AFormatter->EcrireCardinal(U.Ident);
  AFormatter->EcrireChaine(U.NomUtilisateur);
  // The login and the password travel as text, two digits per byte: 136 digits stand for 68 bytes
  // and 56 for 28.
  AFormatter->EcrireChaine(U.LoginUtilisateur.EnHexa());
  AFormatter->EcrireChaine(U.MotDePasse.EnHexa());
  AFormatter->EcrireBooleen(U.MDPModifiable);
  AFormatter->EcrireBooleen(U.AdminPotentiel);
  AFormatter->EcrireInteger(static_cast<Integer>(U.GenreUtilisateur));
  AFormatter->EcrireChaine(U.Email);
  AFormatter->EcrireChaine(U.IdentifiantLDAP);
  // The account's number has meaning only in this base, so its ident is sent instead.
  AFormatter->EcrireCardinal(IdentEnvoye(GetTableDozeZod(), U.NumeroDozeZod));
}

void TOrdreModificationUtilisateur::LireEnregistrement(IFormatter* AFormatter) {
  // Values are gathered in a zeroed local, so that a field that does not travel has a defined
  // value.
  TypeUtilisateur U{};
  AFormatter->LireCardinal(U.Ident);
  AFormatter->LireChaine(U.NomUtilisateur);
  String Hexa;
  AFormatter->LireChaine(Hexa);
  U.LoginUtilisateur.DepuisHexa(Hexa);
  // Hexa is reused, so the login has to be decoded before this read replaces its digits.
  AFormatter->LireChaine(Hexa);
  U.MotDePasse.DepuisHexa(Hexa);
  AFormatter->LireBooleen(U.MDPModifiable);
  AFormatter->LireBooleen(U.AdminPotentiel);
  LireOrdinal(AFormatter, U.GenreUtilisateur);
  AFormatter->LireChaine(U.Email);
  AFormatter->LireChaine(U.IdentifiantLDAP);
  Cardinal IdentDozeZod = 0;
  AFormatter->LireCardinal(IdentDozeZod);
  U.NumeroDozeZod = NumeroRecu(GetTableDozeZod(), IdentDozeZod);
  // Stored once every read has succeeded: an exception on the way leaves the order's previous
  // record untouched.
  FUtilisateur = std::move(U);
}

TXiClientServeur_* TOrdreModificationUtilisateur::Table(TBaseXiUtilisateurs& ABase) { return ABase.TableUtilisateurs(); }
TNotifierChangement& TOrdreModificationUtilisateur::Notifieur() { return NotifierChangementUtilisateurs(); }

// ---------------------------------------------------------------------------------------------
// The group

TOrdreModificationGroupeUtilisateurs::TOrdreModificationGroupeUtilisateurs(const TRef<IInterlocuteur>& AInterlocuteur,
                                                                           const TypeGroupeUtilisateurs& AGroupe,
                                                                           Cardinal AIdent, TypeGenreModif AGenreModif)
    : TOrdreModificationBaseUtilisateurs(AInterlocuteur, AIdent, AGenreModif), FGroupe(AGroupe) {}

void TOrdreModificationGroupeUtilisateurs::EcrireEnregistrement(IFormatter* AFormatter) {
  const TypeGroupeUtilisateurs& G = FGroupe;
  AFormatter->EcrireCardinal(G.Ident);
  AFormatter->EcrireChaine(G.Nom);
  AFormatter->EcrireInteger(static_cast<Integer>(G.Autorisations));
  // The rights are of variable length, so they go through the value call that carries their count.
  AFormatter->EcrireValeur(G.Droits);
  AFormatter->EcrireBooleen(G.DeconnexionAuto);
  AFormatter->EcrireCardinal(G.DelaiDeconnexion);
}

void TOrdreModificationGroupeUtilisateurs::LireEnregistrement(IFormatter* AFormatter) {
  TypeGroupeUtilisateurs G{};
  AFormatter->LireCardinal(G.Ident);
  AFormatter->LireChaine(G.Nom);
  // An ordinal out of bounds throws here, before FGroupe is touched.
  LireOrdinal(AFormatter, G.Autorisations);
  AFormatter->LireValeur(G.Droits);
  AFormatter->LireBooleen(G.DeconnexionAuto);
  AFormatter->LireCardinal(G.DelaiDeconnexion);
  FGroupe = std::move(G);
}

TXiClientServeur_* TOrdreModificationGroupeUtilisateurs::Table(TBaseXiUtilisateurs& ABase) {
  return ABase.TableGroupesUtilisateurs();
}
TNotifierChangement& TOrdreModificationGroupeUtilisateurs::Notifieur() { return NotifierChangementGroupesUtilisateurs(); }

// ---------------------------------------------------------------------------------------------
// The assignment

TOrdreModificationAffectationUtilisateur::TOrdreModificationAffectationUtilisateur(
    const TRef<IInterlocuteur>& AInterlocuteur, const TypeAffectationUtilisateur& AAffectation, Cardinal AIdent,
    TypeGenreModif AGenreModif)
    : TOrdreModificationBaseUtilisateurs(AInterlocuteur, AIdent, AGenreModif), FAffectation(AAffectation) {}

// The assignment's own Ident is sent as it is, while its three references are converted from
// numbers to idents.
void TOrdreModificationAffectationUtilisateur::EcrireEnregistrement(IFormatter* AFormatter) {
  const TypeAffectationUtilisateur& A = FAffectation;
  AFormatter->EcrireCardinal(A.Ident);
  AFormatter->EcrireCardinal(IdentEnvoye(GetTableProfilsServeur(), A.NumeroProfilServeur));
  AFormatter->EcrireCardinal(IdentEnvoye(GetTableGroupesUtilisateurs(), A.NumeroGroupeUtilisateurs));
  AFormatter->EcrireCardinal(IdentEnvoye(GetTableUtilisateurs(), A.NumeroUtilisateur));
}

void TOrdreModificationAffectationUtilisateur::LireEnregistrement(IFormatter* AFormatter) {
  TypeAffectationUtilisateur A{};
  // The received idents stay in separate locals so that they are not mistaken for the numbers kept
  // in A.
  Cardinal Profil = 0, Groupe = 0, Utilisateur = 0;
  AFormatter->LireCardinal(A.Ident);
  AFormatter->LireCardinal(Profil);
  AFormatter->LireCardinal(Groupe);
  AFormatter->LireCardinal(Utilisateur);
  A.NumeroProfilServeur = NumeroRecu(GetTableProfilsServeur(), Profil);
  A.NumeroGroupeUtilisateurs = NumeroRecu(GetTableGroupesUtilisateurs(), Groupe);
  // Example: the sender's user number 3 has ident 12, so 12 travels; if ident 12 is article 5
  // here, NumeroUtilisateur becomes 5. An unknown ident gives 0 and the order is still accepted.
  A.NumeroUtilisateur = NumeroRecu(GetTableUtilisateurs(), Utilisateur);
  FAffectation = A;
}

TXiClientServeur_* TOrdreModificationAffectationUtilisateur::Table(TBaseXiUtilisateurs& ABase) {
  return ABase.TableAffectationsUtilisateurs();
}
TNotifierChangement& TOrdreModificationAffectationUtilisateur::Notifieur() {
  return NotifierChangementAffectationsUtilisateurs();
}

// ---------------------------------------------------------------------------------------------
// The profile

TOrdreModificationProfilServeur::TOrdreModificationProfilServeur(const TRef<IInterlocuteur>& AInterlocuteur,
                                                                 const TypeProfilServeur& AProfil, Cardinal AIdent,
                                                                 TypeGenreModif AGenreModif)
    : TOrdreModificationBaseUtilisateurs(AInterlocuteur, AIdent, AGenreModif), FProfil(AProfil) {}

void TOrdreModificationProfilServeur::EcrireEnregistrement(IFormatter* AFormatter) {
  const TypeProfilServeur& P = FProfil;
  AFormatter->EcrireCardinal(P.Ident);
  AFormatter->EcrireChaine(P.Nom);
  AFormatter->EcrireChaine(P.PortTcpEcoute);
  AFormatter->EcrireChaine(P.BaseAssociee);
  AFormatter->EcrireChaine(P.PosteHote);
  // The address is sent through a signed call, which keeps its 32 bits: 4294967295 travels as -1.
  AFormatter->EcrireInteger(static_cast<Integer>(P.AdresseHote.Adresse));
  AFormatter->EcrireWord(P.AdresseHote.Port);
  AFormatter->EcrireBooleen(P.Charge);
  AFormatter->EcrireBooleen(P.EnService);
  AFormatter->EcrireBooleen(P.Iconifier);
  AFormatter->EcrireBooleen(P.DemarrerEnService);
  AFormatter->EcrireDateTime(P.HeureActivation);
}

void TOrdreModificationProfilServeur::LireEnregistrement(IFormatter* AFormatter) {
  TypeProfilServeur P{};
  AFormatter->LireCardinal(P.Ident);
  AFormatter->LireChaine(P.Nom);
  AFormatter->LireChaine(P.PortTcpEcoute);
  AFormatter->LireChaine(P.BaseAssociee);
  AFormatter->LireChaine(P.PosteHote);
  Integer Adresse = 0;
  AFormatter->LireInteger(Adresse);
  // The cast back restores the unsigned value, -1 becoming 4294967295 again.
  P.AdresseHote.Adresse = static_cast<Cardinal>(Adresse);
  AFormatter->LireWord(P.AdresseHote.Port);
  AFormatter->LireBooleen(P.Charge);
  AFormatter->LireBooleen(P.EnService);
  AFormatter->LireBooleen(P.Iconifier);
  AFormatter->LireBooleen(P.DemarrerEnService);
  AFormatter->LireDateTime(P.HeureActivation);
  FProfil = std::move(P);
}

TXiClientServeur_* TOrdreModificationProfilServeur::Table(TBaseXiUtilisateurs& ABase) { return ABase.TableProfilsServeur(); }
TNotifierChangement& TOrdreModificationProfilServeur::Notifieur() { return NotifierChangementProfilsServeurs(); }

// ---------------------------------------------------------------------------------------------

void DeclarerOrdresModificationBaseUtilisateurs() {
  // The four concrete orders are declared and not their shared base, which is abstract and cannot
  // be received by itself. This has to run before a receiver looks up the first order.
  TOrdreModificationUtilisateur::DeclarerMetaInfoClasse();
  TOrdreModificationGroupeUtilisateurs::DeclarerMetaInfoClasse();
  TOrdreModificationAffectationUtilisateur::DeclarerMetaInfoClasse();
  TOrdreModificationProfilServeur::DeclarerMetaInfoClasse();
}

}  // namespace qv
