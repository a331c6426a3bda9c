#include "http/TraitementRequeteConsultationJournalHttp.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVPath.h"
#include "http/ReponseHttp.h"
#include "http/ServeurHttp.h"

namespace qv {

namespace {

void Ajouter(TReponseHttp& AReponse, const String& ATexte) {
  if (!AReponse.CorpsStream) AReponse.CorpsStream.emplace();
  const std::string Octets = StringVersUtf8(ATexte);
  AReponse.CorpsStream->insert(AReponse.CorpsStream->end(), Octets.begin(), Octets.end());
}

// "%0:s" the page's path, "%1:s" the journal, "%2:s" the file.
String Remplir(String AModele, const String& AChemin, const String& AJournal, const String& AFichier = {}) {
  const StringView Marques[3] = {u"%0:s", u"%1:s", u"%2:s"};
  const String* Valeurs[3] = {&AChemin, &AJournal, &AFichier};
  for (int I = 0; I < 3; ++I)
    for (size_t P = AModele.find(Marques[I]); P != String::npos; P = AModele.find(Marques[I], P + Valeurs[I]->size()))
      AModele.replace(P, Marques[I].size(), *Valeurs[I]);
  return AModele;
}

}  // namespace

TTraitementRequeteConsultationJournalHttp::TTraitementRequeteConsultationJournalHttp(TListeJournauxHttp* AListeJournauxHttp)
    : FListeJournauxHttp(AListeJournauxHttp) {
  DefinirIpsAutorisees(u"127.0.0.1");
}

TStringDynArray TTraitementRequeteConsultationJournalHttp::NomsDeBase(IAdministrationJournal& AJournal) {
  TStringDynArray Noms;
  for (const String& Nom : AJournal.GetListeFichiers()) {
    const String Base = Nom.substr(0, Nom.size() - ExtractFileExt(Nom).size());
    if (!Base.empty() && NomFichierValide(Base) == Base) Noms.push_back(Base);
  }
  return Noms;
}

void TTraitementRequeteConsultationJournalHttp::NomFichierDemande(TQvConnexionHttp& AConnexion, String& ANom) {
  ANom.clear();
  const TRef<IAdministrationJournal> Journal = FListeJournauxHttp->GetJournal(FNomCourant);
  if (!Journal || FNomCourant.empty()) return;
  String D;
  AConnexion.GetParametre(u"d", false, D);
  const TStringDynArray Noms = NomsDeBase(*Journal);
  if (std::find(Noms.begin(), Noms.end(), D) != Noms.end()) ANom = Journal->GetCheminFichier(D);
}

String TTraitementRequeteConsultationJournalHttp::TypeMimeDeLExtension(const String&) {
  const TRef<IAdministrationJournal> Journal = FListeJournauxHttp->GetJournal(FNomCourant);
  return Journal && !FNomCourant.empty() ? Journal->GetTypeMime() : String();
}

void TTraitementRequeteConsultationJournalHttp::ComposerReponse(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag,
                                                                TReponseHttp& AReponse) {
  AFlag = hgWillSendMySelf;
  String N, A;
  AConnexion.GetParametre(u"n", false, N);
  AConnexion.GetParametre(u"a", false, A);
  const TRef<IAdministrationJournal> Journal = N.empty() ? TRef<IAdministrationJournal>() : FListeJournauxHttp->GetJournal(N);
  if (!A.empty() && Journal && Journal->EstAdministrable()) {
    if (A == u"activer" || A == u"desactiver") {
      Journal->SetActif(A == u"activer");
      FListeJournauxHttp->Ecrire(N);
    } else if (A == u"effacer") {
      String D;
      AConnexion.GetParametre(u"d", false, D);
      const TStringDynArray Noms = NomsDeBase(*Journal);
      if (std::find(Noms.begin(), Noms.end(), D) != Noms.end()) Journal->SupprimerFichier(D);
    } else {
      AReponse.NotAcceptable();
      return;
    }
  }
  const String& Chemin = AConnexion.Chemin;
  if (N.empty() || (Journal && !A.empty() && A != u"effacer")) {
    FNomCourant.clear();
    const auto Journaux = FListeJournauxHttp->GetListeJournaux();
    if (Journaux.empty()) {
      Ajouter(AReponse, u"Aucun journaux trouvé");
      return;
    }
    Ajouter(AReponse, u"<B>Journaux disponibles : </B><BR>");
    for (const auto& J : Journaux) {
      const String Nom = J->GetNom();
      String Ligne = Remplir(u"- <a href=%0:s?n=%1:s><B>%1:s</B></a>", Chemin, Nom) + u" - " +
                     (J->GetActif() ? u"Le journal est activé." : u"Le journal est désactivé.");
      if (J->EstAdministrable())
        Ligne += u" " + Remplir(J->GetActif() ? u"Cliquez <a href=%0:s?n=%1:s&a=desactiver>ici</a> pour le désactiver."
                                              : u"Cliquez <a href=%0:s?n=%1:s&a=activer>ici</a> pour l'activer.",
                                Chemin, Nom);
      Ajouter(AReponse, Ligne + u"<BR>");
    }
    return;
  }
  if (!Journal) {
    AReponse.NotFound();
    return;
  }
  FNomCourant = N;
  String D;
  AConnexion.GetParametre(u"d", false, D);
  if (!D.empty() && A != u"effacer") {
    TTraitementRequeteHttpFichier::ComposerReponse(AConnexion, AFlag, AReponse);
    AReponse.Charset = u"UTF-8";
    return;
  }
  Ajouter(AReponse, u"Journal : <B>" + N + u"</B><BR>");
  const TStringDynArray Noms = NomsDeBase(*Journal);
  for (const String& Base : Noms)
    Ajouter(AReponse, Remplir(Journal->EstAdministrable()
                                  ? u"- <a href=%0:s?n=%1:s&d=%2:s>log du " + Base +
                                        u"</a> (<a href=%0:s?n=%1:s&a=effacer&d=%2:s>effacer</a> ce log)<BR>"
                                  : u"- <a href=%0:s?n=%1:s&d=%2:s>log du " + Base + u"</a><BR>",
                              Chemin, N, Base));
  if (Noms.empty()) Ajouter(AReponse, u"Aucun fichier trouvé");
  Ajouter(AReponse, Remplir(u"<BR><a href=%0:s>Revenir aux journaux</a>", Chemin, N));
}

}  // namespace qv
