/*
 * Verifies the guardians without ever deleting one: lost references are cleared or, for the two
 * logins, replaced by a default. Two article checks follow, one on the contact's SMSAutorise byte
 * and one on blanks in the unique key, each with a Tester that reports and a Reparer that works
 * the values out again from the guardian's number. Repairs do not write to the tables here: they
 * go through the guardians' service, called by AppelGarde. The contact is a record of another
 * table, so both checks fetch it by NumeroCoordonnees.
 */
#include "verify/tables/VerificateurDor_Responsable.h"

#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceResponsable.interface.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "store/ExceptionsNet.h"
#include "verify/tables/VerificateurDor_Eleve.h"

namespace qv {

namespace {

// A default login of the field's kind through the guardians' service.
class TCorrecteurAuthentifiantResponsable : public TCorrecteurArticle {
 public:
  TCorrecteurAuthentifiantResponsable(bool ALiberation, const String& AChamp, bool AENT)
      : TCorrecteurArticle(ALiberation, AChamp), FENT(AENT) {}
  // AErreur is set on success as well as on failure: it carries the outcome, and its text tells
  // the two apart by what AppelGarde returned.
  void Corriger(Cardinal ANumeroArticle, TRef<IErreur>& AErreur) override {
    const bool Fait = AppelGarde(&GetServiceResponsable, [&](IServiceResponsable& S) {
      if (FENT)
        S.AffecterAuthentifiantENTParDefaut(ANumeroArticle);
      else
        S.AffecterAuthentifiantParDefaut(ANumeroArticle);
    });
    AErreur = NouvelleErreur(Format(u"%s (Table %s ArticleNumero %d)",
                                    {Fait ? u"Modification article effectuée" : u"Modification article impossible",
                                     FXi->ClasseObjet().NomClasse(), ANumeroArticle}));
  }

 private:
  // Chooses between the ENT login and the ordinary one; fixed at construction.
  const bool FENT;
};

// This class and the next bind the login kind, leaving the two-argument constructor of a
// corrector, so that CreerCorrecteur can be given a type alone.
class TCorrecteurAuthentifiantDeResponsable : public TCorrecteurAuthentifiantResponsable {
 public:
  TCorrecteurAuthentifiantDeResponsable(bool ALiberation, const String& AChamp)
      : TCorrecteurAuthentifiantResponsable(ALiberation, AChamp, false) {}
};
class TCorrecteurAuthentifiantENTDeResponsable : public TCorrecteurAuthentifiantResponsable {
 public:
  TCorrecteurAuthentifiantENTDeResponsable(bool ALiberation, const String& AChamp)
      : TCorrecteurAuthentifiantResponsable(ALiberation, AChamp, true) {}
};

TypeResponsable LireResponsable(TXiClientServeur_* AXi, Cardinal ANumero) {
  TypeResponsable R{};
  AXi->LireArticle(ANumero, &R);
  return R;
}

// The guardian's contact record, the table's empty record when he has none.
TypeCoordonnees CoordonneesDe(TBaseXiDor* ABase, const TypeResponsable& AResponsable) {
  TypeCoordonnees C{};
  TXiCoordonnees* T = ABase ? ABase->Table<TXiCoordonnees>() : nullptr;
  // Without the contacts table there is nothing to initialise the record from, so the
  // value-initialised one is returned.
  if (!T) return C;
  if (T->ArticleExiste(AResponsable.NumeroCoordonnees))
    T->LireArticle(AResponsable.NumeroCoordonnees, &C);
  else
    T->InitialiserContenu(C);
  return C;
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurResponsable_Base::CorrecteursReferences() const {
  // Propre takes a corrector of the table's own: a lost login is given a default one, whereas the
  // Efface entries just lose their number.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroSituation"),
      Efface(u"NumeroCivilite"),
      Efface(u"NumeroProfession"),
      Efface(u"NumeroCoordonnees"),
      Propre(u"NumeroAuthentifiant", &CreerCorrecteur<TCorrecteurAuthentifiantDeResponsable>),
      Propre(u"NumeroAuthentifiantENT", &CreerCorrecteur<TCorrecteurAuthentifiantENTDeResponsable>),
      Efface(u"NumeroAuthentifiantCAS"),
      Efface(u"NumeroDozeZod"),
  };
  return cCorrecteurs;
}

void TVerificateurResponsable::AjouterVerificateurs() {
  TVerificateurResponsable_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurSMSAutorise>());
  AjouterVerificationArticle(std::make_unique<TVerificateurClesUniquesDeResponsableSansTrim>());
}

namespace {

// The guardian's contact record in its table, read in place (its SMSAutorise byte may hold a
// value that no Boolean holds, which a copy would not keep); nil without one.
const TypeCoordonnees* ContactEnPlace(TBaseXiDor* ABase, const TypeResponsable& AResponsable, Byte& ASMSAutorise) {
  TXiCoordonnees* T = ABase ? ABase->Table<TXiCoordonnees>() : nullptr;
  if (!T || !T->ArticleExiste(AResponsable.NumeroCoordonnees)) return nullptr;
  const void* Contenu = T->ContenuArticle(T->GetArticle(AResponsable.NumeroCoordonnees, gaNil));
  // The byte is reached through the field's description and read as a Byte, because loading a
  // value such as 2 through a bool is undefined in C++.
  const TInfoChamp* Champ = T->GetInfosChamps()->GetInfoChamp(u"SMSAutorise");
  if (!Contenu || !Champ) return nullptr;
  ASMSAutorise = *static_cast<const Byte*>(Champ->Valeur(Contenu));
  return static_cast<const TypeCoordonnees*>(Contenu);
}

}  // namespace

void TVerificateurSMSAutorise::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  Byte Valeur = 0;
  // Values 0 and 1 pass, 2 to 255 are reported. A guardian without contact gives nil and raises no
  // error.
  if (ContactEnPlace(GetBaseXiDor(), LireResponsable(XiObj(), ANumero), Valeur) && Valeur > 1)
    AErreur = NouvelleErreur(u"Valeur Coordonnee.SMSAutorise non initialisée pour le responsable numéro " + IntToStr(ANumero));
}

String TVerificateurSMSAutorise::Reparer(Cardinal ANumero) {
  Byte Valeur = 0;
  const TypeCoordonnees* C = ContactEnPlace(GetBaseXiDor(), LireResponsable(XiObj(), ANumero), Valeur);
  // Worked out before the service call, while the pointer into the contacts table is still good.
  // No contact, or an empty mobile number, gives false.
  const bool Autorise = C && !C->TelephonePortable.Numero.empty();
  AppelGarde(&GetServiceResponsable, [&](IServiceResponsable& S) { S.ModifierAutorisationSMS(ANumero, Autorise); });
  return u"Valeur Coordonnee.SMSAutorise corrigée pour le responsable numéro " + IntToStr(ANumero);
}

void TVerificateurClesUniquesDeResponsableSansTrim::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                          TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeResponsable R = LireResponsable(XiObj(), ANumero);
  const TypeCoordonnees C = CoordonneesDe(GetBaseXiDor(), R);
  // The civility belongs to the key too but is a number, so it has no blanks to look for.
  if (!ContientEspacesVerification(R.Nom) && !ContientEspacesVerification(R.Prenoms) &&
      !ContientEspacesVerification(C.Adresse1))
    return;
  // The cast holds because this check is added by the verifier that is bound to TXiResponsable at
  // the end of the file.
  const auto* T = static_cast<const TXiResponsable*>(XiObj());
  // The lookup only chooses the message: blanks are an error either way, but a non-zero number
  // tells that the trimmed key is already taken.
  const bool Existe = T->GetNumeroParNomPrenomsCiviliteAdresse(
                          SupprimerEspacesVerification(R.Nom), SupprimerEspacesVerification(R.Prenoms),
                          SupprimerEspacesVerification(C.Adresse1), R.NumeroCivilite, false) != 0;
  AErreur = NouvelleErreur(Existe ? u"Le responsable numéro " + IntToStr(ANumero) + u" existe déjà sans espace"
                                  : u"Une des clés uniques du responsable numéro " + IntToStr(ANumero) +
                                        u" contient des espaces");
}

String TVerificateurClesUniquesDeResponsableSansTrim::Reparer(Cardinal ANumero) {
  TypeResponsable R = LireResponsable(XiObj(), ANumero);
  TypeCoordonnees C = CoordonneesDe(GetBaseXiDor(), R);
  const String Nom = SupprimerEspacesVerification(R.Nom), Prenoms = SupprimerEspacesVerification(R.Prenoms),
               Adresse = SupprimerEspacesVerification(C.Adresse1);
  const auto* T = static_cast<const TXiResponsable*>(XiObj());
  // The lambda answers whether a suffix is taken. It tries the suffix on the three texts at once
  // with the civility unchanged, so the fields below must receive the same suffix for the key
  // written to be the one found free.
  const String Suffixe = SuffixeLibreVerification([&](const String& S) {
    return T->GetNumeroParNomPrenomsCiviliteAdresse(Nom + S, Prenoms + S, Adresse + S, R.NumeroCivilite, false) != 0;
  });
  R.Nom = Nom + Suffixe;
  R.Prenoms = Prenoms + Suffixe;
  C.Adresse1 = Adresse + Suffixe;
  // The guardian and the contact go in one call, since the key spans both records: the names are
  // in R, the address line in C.
  AppelGarde(&GetServiceResponsable, [&](IServiceResponsable& S) { S.ModifierSurModeleAvecCoordonnees(ANumero, R, C); });
  return u"Trim sur clés uniques du responsable numéro " + IntToStr(ANumero);
}

QV_VERIFICATEUR_TABLE(TVerificateurResponsable, TXiResponsable)

}  // namespace qv
