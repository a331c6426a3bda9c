/*
 * Gives the stored tables of the users base their common behaviour: finding the owning base and
 * its other tables, and writing the whole base to its file after a change. It also carries the
 * profiles' running state through a stream as a marked block. EcrireEtat and LireEtat must stay
 * symmetrical, field for field, since only the leading marker and the count reveal a misaligned
 * stream.
 */
#include "users/NetXiBaseUtilisateurs.h"

#include "core/config/JournalEvenements.h"
#include "store/ConversionsReferences.h"
#include "users/OutilsTablesUTI.h"
#include "users/NetBaseUtilisateurs.h"
#include "users/SuiteValidationUTI.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetXiBaseUtilisateurs, TNetXiMonoFichier)
QV_DEFINIR_CLASSE(TNetXiProfilsServeur, TNetXiBaseUtilisateurs)

// ---------------------------------------------------------------------------------------------
// The stored table of the users base

void TNetXiBaseUtilisateurs::EcrireEtat(IFormatter*) {}

void TNetXiBaseUtilisateurs::LireEtat(IFormatter*) {}

namespace {
// The whole base written to its file, unless it is not open or is being read; a failure is
// journalled.
void EcrireBaseUtilisateurs(TNetBaseUtilisateurs* ABase) {
  // Tested again although ApresModification has just done so: the write may be deferred to a
  // commit, and the base may have been closed or begun reading by then.
  if (ABase->GetModeOuverture() == GOF_Aucun || ABase->AEtat(EB_Lecture)) return;
  try {
    TRef<IErreur> Erreur;
    ABase->Ecrire(nullptr, nullptr, Erreur);
    // Turns an error returned by Ecrire into an exception, so that returned and thrown failures
    // both reach the journal below. Neither reaches the code that made the change.
    if (Erreur) throw EExceptionEcritureFichier(TRef<IResultat>(Erreur));
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"TNetXiBaseUtilisateurs::ApresModification");
  }
}
}  // namespace

void TNetXiBaseUtilisateurs::ApresModification(Integer AGenre, Cardinal ANumero) {
  TNetXiMonoFichier::ApresModification(AGenre, ANumero);
  TNetBaseUtilisateurs* Base = GetNetBaseUtilisateurs();
  // The EB_Lecture test keeps articles added during a load from rewriting the file being read. The
  // lambda below holds a plain pointer, so the base must still exist when it runs.
  if (!Base || Base->GetModeOuverture() == GOF_Aucun || Base->AEtat(EB_Lecture)) return;
  // Inside a base transaction, once its outermost level commits (never for a simulation).
  EcrireApresValidation(Base, [Base] { EcrireBaseUtilisateurs(Base); });
}

TNetBaseUtilisateurs* TNetXiBaseUtilisateurs::GetNetBaseUtilisateurs() const {
  // Gives nil when the owner is of another class, which is why each caller tests the result.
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

// ---------------------------------------------------------------------------------------------
// Server profiles

void TNetXiProfilsServeur::EcrireEtat(IFormatter* AFormatter) {
  TXiClientServeur_* Table = GetTable();
  const TCardinalDynArray Numeros = Table ? Table->ListeNumeros() : TCardinalDynArray{};
  AFormatter->EcrireInteger(CMarqueurEtatProfils);
  AFormatter->EcrireInteger(static_cast<Integer>(Numeros.size()));
  TypeProfilServeur Profil;
  for (Cardinal Numero : Numeros) {
    Table->LireArticle(Numero, &Profil);
    // The ident is written rather than the number, and LireEtat maps it back to the number in its
    // own table.
    AFormatter->EcrireCardinal(Profil.Ident);
    AFormatter->EcrireBooleen(Profil.Charge);
    AFormatter->EcrireBooleen(Profil.EnService);
    AFormatter->EcrireDateTime(Profil.HeureActivation);
  }
}

void TNetXiProfilsServeur::LireEtat(IFormatter* AFormatter) {
  TXiClientServeur_* Table = GetTable();
  Integer Marqueur = 0;
  if (AFormatter->LireInteger(Marqueur) < 0 || Marqueur != CMarqueurEtatProfils)
    throw Exception(Texte(SDecalageEtatProfils));
  Integer Nombre = 0;
  if (AFormatter->LireInteger(Nombre) < 0) throw Exception(Texte(SDecalageEtatProfils));
  // Checked before any profile is changed: with 3 profiles in the table, a block announcing 2
  // raises here and leaves all of them as they were.
  if (!Table || Nombre != static_cast<Integer>(Table->NombreArticles()))
    throw Exception(Texte(SDecalageNombreArticlesEtat));
  for (Integer I = 0; I < Nombre; ++I) {
    Cardinal Ident = 0;
    Boolean Charge = false, EnService = false;
    TDateTime Heure = 0;
    // The whole entry is read before the table is touched. If the block is cut short at the third
    // entry, the first two profiles already have their new values.
    if (AFormatter->LireCardinal(Ident) < 0 || AFormatter->LireBooleen(Charge) < 0 ||
        AFormatter->LireBooleen(EnService) < 0 || AFormatter->LireDateTime(Heure) < 0)
      throw Exception(Texte(SDecalageEtatProfils));
    const Cardinal Numero = Table->NumeroDeIdent(Ident);
    // Skipping keeps the stream aligned, because the four values of this entry have already been
    // consumed.
    if (Numero == 0) continue;
    TypeProfilServeur Profil;
    // Loads the full record first, so that only the three state fields differ when it is put back.
    Table->LireArticle(Numero, &Profil);
    Profil.Charge = Charge;
    Profil.EnService = EnService;
    Profil.HeureActivation = Heure;
    detail_uti::ModifierSansControle(*Table, Numero, &Profil);
  }
}

}  // namespace qv
