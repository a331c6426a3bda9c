#include "imports/national/sconet/ArticlesDbSconetVLT.h"

#include <unordered_map>

#include "core/base/Chaines.h"
#include "core/base/ResourceString.h"
#include "imports/national/BaseDbXMLProduit.h"
#include "imports/national/ConversionBaseDbXML.h"
#include "imports/national/sconet/BaseDbXMLSconetVLT.h"
#include "imports/national/sconet/ReglesSconetVLT.h"
#include "imports/national/sconet/TableDbXMLSconetVLT.h"

namespace qv {

#define QV_DEFINIR_ARTICLE_SCONET_VLT(TNom, TParent) QV_DEFINIR_CLASSE(TNom, TParent)
QV_ARTICLES_SCONET_VLT(QV_DEFINIR_ARTICLE_SCONET_VLT)
#undef QV_DEFINIR_ARTICLE_SCONET_VLT

TypeClasseArticleDbXML ClasseArticleSconetVLT(TypeClasseArticleDbXML AClasse) {
  static const std::unordered_map<TypeClasseArticle, TypeClasseArticleDbXML> Classes = [] {
    std::unordered_map<TypeClasseArticle, TypeClasseArticleDbXML> M;
#define QV_CLASSE_SCONET_VLT(TNom, TParent) M.emplace(ClasseArticleDe<TParent>(), ClasseArticleDbXMLDe<TNom>());
    QV_ARTICLES_SCONET_VLT(QV_CLASSE_SCONET_VLT)
#undef QV_CLASSE_SCONET_VLT
    return M;
  }();
  if (!AClasse) return nullptr;
  const auto Trouve = Classes.find(AClasse->Article);
  return Trouve == Classes.end() ? nullptr : Trouve->second;
}

namespace {

QV_RESOURCESTRING(SErreurTransfertChamp, u"%s - Erreur lors du transfert vers DadivoriZIR - %s")
QV_RESOURCESTRING(SChampNonNumerique, u"%s, %s \"%s\" n'est pas un nombre")

// The longest part of a refused value the report shows.
constexpr size_t KLongueurValeurRapportee = 20;

// Warning 72 of the article, naming the field whose value is not a 32-bit decimal number.
void ErreurTransfertChamp(TArticleDbXML& AArticle, const char16_t* AChamp, const String& AValeur, TRef<IErreurStatut>& AErreur) {
  const auto Borner = [](const String& ATexte, size_t ALongueur) {
    return ATexte.size() > ALongueur ? ATexte.substr(0, ALongueur) + u"..." : ATexte;
  };
  // The article's text holds its key, which may be that same value.
  const String Article = Borner(AArticle.TraceDebug(), 3 * KLongueurValeurRapportee);
  const String Detail = Texte(SChampNonNumerique, {Article, String(AChamp), Borner(AValeur, KLongueurValeurRapportee)});
  AErreur = TErreurStatut::Creer(Texte(SErreurTransfertChamp, {AArticle.ClasseObjet().NomClasse(), Detail}),
                                 SE_Avertissement | SE_Tracer);
}

// The school side's services of the article's run; nil outside a product run.
IServicesSconetVLT* Services(TArticleDbXML& AArticle) {
  auto* Base = dynamic_cast<TBaseDbXMLSconetVLT*>(AArticle.BaseDbXML());
  return Base ? &Base->Services() : nullptr;
}

String Rogne(const String& ATexte) { return String(Trim(ATexte)); }

template <class TTable>
TTable* TableDeLArticle(TArticleDbXML& AArticle) {
  return dynamic_cast<TTable*>(AArticle.GetTable());
}

// A nomenclature of one label: an empty long label or a refused creation fails.
void TransfererNomenclature(TArticleDbXML& AArticle, TypeNomenclatureSconet AGenre, const String& ACode,
                            const String& ALibelleCourt, const String& ALibelleLong, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  IServicesSconetVLT* S = Services(AArticle);
  const Cardinal N = S && !ALibelleLong.empty() ? S->TransfererNomenclature(AGenre, ACode, ALibelleCourt, ALibelleLong) : 0;
  if (N)
    LierArticle(AArticle, N);
  else
    AArticle.ErreurTransfert(AErreur);
}

template <class T>
Integer NombreArticlesDe(TArticleDbXML& AArticle) {
  TTableDbXML* Table = AArticle.TableDeClasse(ClasseArticleDe<T>());
  return Table ? Table->NombreArticles() : 0;
}

void AvancerProgression(TArticleDbXML& AArticle, Integer APas = 1) {
  if (TBaseDbXML* B = AArticle.BaseDbXML())
    for (Integer I = 0; I < APas; ++I) B->AvancerProgression();
}

// The lines, postcode, department and country of a student's or a guardian's address.
template <class TAdresse, class TCible>
void CopierAdresse(TAdresse& AAdresse, TCible& ACible) {
  ACible.AvecAdresse = true;
  ACible.Ligne1Adresse = AAdresse.GetLigne1Adresse();
  ACible.Ligne2Adresse = AAdresse.GetLigne2Adresse();
  ACible.Ligne3Adresse = AAdresse.GetLigne3Adresse();
  ACible.Ligne4Adresse = AAdresse.GetLigne4Adresse();
  ACible.CodePostal = AAdresse.GetCodePostal();
  ACible.LibellePostal = AAdresse.GetLibellePostal();
  ACible.CodeDepartement = AAdresse.GetCodeDepartement();
  ACible.CodePays = AAdresse.GetCodePays();
  ACible.LLPays = AAdresse.GetLLPays();
}

}  // namespace

// --- The articles that transfer nothing: references of other articles.

#define QV_SANS_TRANSFERT(TNom) \
  void TNom::Transferer(TRef<IErreurStatut>& AErreur) { AErreur = nullptr; }
QV_SANS_TRANSFERT(TArticleDbSconetBEEParametresVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEECommunAnneeScolaireVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEECommunPeriodePedagogiqueVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEECommunCalendrierFermetureVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEENomencOptionObligatoireVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEENomencModaliteElectionVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEENomencBourseVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEENomencContratVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEENomencTypeEtablissementVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEEStructDivisionsAppartenanceVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEEEtabmtAcademieVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEEEtabmtEtablissementVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEEEleveAdresseVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEEEleveBourseVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEEEleveOptionVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEEEleveStructuresEleveVLT)
QV_SANS_TRANSFERT(TArticleDbSconetBEERespPersonneVLT)
#undef QV_SANS_TRANSFERT

// --- Students.

namespace {

String RogneFin(const String& ATexte) {
  size_t Fin = ATexte.size();
  while (Fin > 0 && ATexte[Fin - 1] <= u' ') --Fin;
  return ATexte.substr(0, Fin);
}

// The code and long label of a referenced country, regime or department.
template <class T>
TReferenceSconet ReferenceSconet(const TRef<TArticle>& AReference, String (T::*ACode)() const) {
  TReferenceSconet R;
  if (auto* A = dynamic_cast<T*>(AReference.get())) {
    R.Present = true;
    R.Code = (A->*ACode)();
    R.Libelle = A->GetLibelleLong();
  }
  return R;
}

// The staging article of that table whose field holds exactly that text; nil when none.
template <class T>
T* ArticleDeChamp(TArticleDbXML& AArticle, Integer AChamp, const String& AValeur) {
  auto* Base = dynamic_cast<TBaseDbXMLSconetVLT*>(AArticle.BaseDbXML());
  return Base ? dynamic_cast<T*>(Base->ArticleDeChamp(ClasseArticleDe<T>(), AChamp, AValeur)) : nullptr;
}

// The structure rows of a staging student, in their number order.
std::vector<TArticleDbSconetBEEEleveStructures*> StructuresDeLEleve(TArticleDbXML& AEleve) {
  std::vector<TArticleDbSconetBEEEleveStructures*> Lignes;
  auto* Base = dynamic_cast<TBaseDbXMLSconetVLT*>(AEleve.BaseDbXML());
  if (!Base) return Lignes;
  constexpr Integer KChampEleve = 1;
  for (TArticleDbXML* A : Base->ArticlesReferencant(ClasseArticleDe<TArticleDbSconetBEEEleveStructures>(), KChampEleve, &AEleve))
    if (auto* L = dynamic_cast<TArticleDbSconetBEEEleveStructures*>(A)) Lignes.push_back(L);
  return Lignes;
}

}  // namespace

// A student whose SCONET ident is not a 32-bit decimal number is refused before anything is
// written. Otherwise the school side finds him again, matches or creates him; a new student who
// left before the reference date is skipped by the later tables; an earlier staging student of
// the same school student is skipped from now on, only the latest one's schooling, options,
// structures and guardians being transferred.
void TArticleDbSconetBEEEleveEleveVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  Cardinal IdentSconet = 0;
  if (!EntierSconet32(GetEleveId(), IdentSconet)) {
    ErreurTransfertChamp(*this, u"EleveId", GetEleveId(), AErreur);
    AvancerProgression(*this);
    return;
  }
  auto* Base = dynamic_cast<TBaseDbXMLSconetVLT*>(BaseDbXML());
  IServicesSconetVLT* S = Services(*this);
  if (!Base || !S) {
    ErreurTransfert(AErreur);
    AvancerProgression(*this);
    return;
  }
  TEleveSconet E;
  E.IdentSconet = IdentSconet;
  Cardinal IdPrv = 0;
  if (EntierSconet32(GetIdPrv(), IdPrv) && IdPrv <= 99999) E.IdPrv = IdPrv;
  E.Nom = GetNom();
  E.Prenom = GetPrenom();
  E.Prenom2 = GetPrenom2();
  E.Prenom3 = GetPrenom3();
  E.NumeroNational = GetIdNational();
  E.DateNaissance = GetDateNaiss();
  E.DateModification = GetDateModification();
  E.DateSortie = GetDateSortie();
  E.DateEntree = GetDateEntree();
  E.Fille = GetCodeSexe() == u"2";
  E.Redoublant = GetDoublement() != u"0";
  E.AdhesionTransport = GetAdhesionTransport() != u"0";
  E.MotifSortie = NumeroLie(GetMotifSortie());
  E.Provenance = NumeroLie(GetProvenance());
  E.MEF = NumeroLie(GetMEF());
  if (auto* Commune = dynamic_cast<TArticleDbSconetBEEGeoCommune*>(GetCommuneNaiss().get())) {
    E.LibelleVilleNaissance = Commune->GetLibelleLong();
    E.CodeCommuneNaissance = Commune->GetCodeCommuneInsee();
  }
  if (E.LibelleVilleNaissance.empty()) E.LibelleVilleNaissance = GetVilleNaissance();
  E.DepartementNaissance = ReferenceSconet(GetDepartementNaiss(), &TArticleDbSconetBEEGeoDepartement::GetCodeDepartementInsee);
  E.PaysNaissance = ReferenceSconet(GetPays(), &TArticleDbSconetBEEGeoPaysNationalite::GetCodePays);
  E.Nationalite = ReferenceSconet(GetPaysNat(), &TArticleDbSconetBEEGeoPaysNationalite::GetCodePays);
  E.Regime = ReferenceSconet(GetRegime(), &TArticleDbSconetBEENomencRegime::GetCodeRegime);
  E.TelephonePortable = GetTelPortable();
  E.Email = GetMel();
  E.SMSAccepte = GetAccepteSMS() == u"1";
  if (auto* Adresse = dynamic_cast<TArticleDbSconetBEEEleveAdresse*>(GetAdresse().get())) CopierAdresse(*Adresse, E);
  // The class of the first division row; the group flag.
  const Boolean AvecGroupes = NombreArticlesDe<TArticleDbSconetBEEStructGroupe>(*this) > 0;
  E.DrapeauGroupes = AvecGroupes ? 0 : -1;
  for (TArticleDbSconetBEEEleveStructures* L : StructuresDeLEleve(*this)) {
    if (L->GetTypeStructure() == u"D") {
      if (!E.AvecClasse) {
        E.AvecClasse = true;
        E.CodeClasse = L->GetCodeStructure();
      }
    } else if (L->GetTypeStructure() == u"G" && AvecGroupes) {
      E.DrapeauGroupes = 1;
    }
  }

  const TResultatEleveSconet R = S->TransfererEleve(E);
  switch (R.Resultat) {
    case TypeResultatEleveSconet::Reussi:
      // A matched student waits for the students' screen: he skips no staging student found by
      // the key, which stays the school student's until the screen says otherwise.
      if (R.Numero && !R.Correspondant) Base->IgnorerAnciensTransferts(this, R.Numero);
      LierArticle(*this, R.Numero);
      if (R.Numero && R.ASupprimer) Base->AjouterEleveASupprimer(R.Numero);
      if (R.Correspondant) Base->NoterEleveCorrespondant(this);
      break;
    case TypeResultatEleveSconet::Ignore:
      Base->IgnorerEleve(this);
      ErreurTransfert(AErreur);
      break;
    case TypeResultatEleveSconet::Echec:
      ErreurTransfert(AErreur);
      break;
  }
  AvancerProgression(*this);
}

// The previous year's schooling of a transferred student: its MEF, its class code and the
// establishment of the export it names. A row without student only moves the gauge; a skipped
// student's does nothing, not even the gauge.
void TArticleDbSconetBEEEleveScolariteAnDernierVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  auto* Base = dynamic_cast<TBaseDbXMLSconetVLT*>(BaseDbXML());
  if (Base && GetEleve() && Base->EleveIgnore(GetEleve().get())) return;
  IServicesSconetVLT* S = Services(*this);
  const Cardinal Eleve = NumeroLie(GetEleve());
  if (S && Eleve && S->EleveExiste(Eleve)) {
    TScolaritePrecedenteSconet P;
    P.Eleve = Eleve;
    P.MEF = NumeroLie(GetMEF());
    P.CodeStructure = RogneFin(GetCodeStructure());
    constexpr Integer KCodeRNE = 2, KCodeCommune = 1;
    if (auto* Etablissement = ArticleDeChamp<TArticleDbSconetBEEEtabmtEtablissement>(*this, KCodeRNE, GetCodeRNE());
        Etablissement && !GetCodeRNE().empty()) {
      P.AvecEtablissement = true;
      P.CodeRNE = Etablissement->GetCodeRNE();
      P.Sigle = Etablissement->GetSigle();
      P.Nom = Etablissement->GetDenomPrinc() + u" " + Etablissement->GetDenomCompl();
      const String Commune = Etablissement->GetCodeCommuneInsee();
      if (auto* Ville = Commune.empty() ? nullptr
                                        : ArticleDeChamp<TArticleDbSconetBEEGeoCommune>(*this, KCodeCommune, Commune)) {
        P.AvecVille = true;
        P.CodeDepartementVille = Ville->GetCodeDepartementInsee();
        P.LibelleVille = Ville->GetLibelleLong();
      }
    }
    if (!S->TransfererScolaritePrecedente(P)) ErreurTransfert(AErreur);
  }
  AvancerProgression(*this);
}

// An option of a skipped student does nothing, not even the gauge; one whose option number is not
// a 32-bit decimal number is refused before anything is written. Otherwise the subject is found or
// created with its national subject, as the subjects' table does, and given to the student.
void TArticleDbSconetBEEEleveOptionEleveVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  auto* Base = dynamic_cast<TBaseDbXMLSconetVLT*>(BaseDbXML());
  if (Base && Base->EleveIgnore(GetEleve().get())) return;
  Cardinal NumOption = 0;
  if (!EntierSconet32(GetNumOption(), NumOption)) {
    ErreurTransfertChamp(*this, u"NumOption", GetNumOption(), AErreur);
  } else if (IServicesSconetVLT* S = Services(*this)) {
    const Cardinal Eleve = NumeroLie(GetEleve());
    auto* Matiere = dynamic_cast<TArticleDbSconetBEENomencMatiere*>(GetMatiere().get());
    if (Eleve && Matiere && S->EleveExiste(Eleve)) {
      const Cardinal N = S->TransfererMatiere(Matiere->GetCodeMatiere(), Matiere->GetCodeGestion(), Matiere->GetLibelleCourt(),
                                              Matiere->GetLibelleLong());
      if (N) S->AjouterOptionEleve(Eleve, N, NumOption);
    }
  }
  AvancerProgression(*this);
}

// A class or group row of a transferred student: its staging division or group must exist; the
// school side places the student, records the class change for the post-import screen, or notes
// the group for the comparison after the last row. A class change takes the student out of the
// students to delete. A skipped student's row does nothing, not even the gauge.
void TArticleDbSconetBEEEleveStructureVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  auto* Base = dynamic_cast<TBaseDbXMLSconetVLT*>(BaseDbXML());
  if (Base && GetEleve() && Base->EleveIgnore(GetEleve().get())) return;
  AvancerProgression(*this);
  IServicesSconetVLT* S = Services(*this);
  auto* Eleve = dynamic_cast<TArticleDbSconetBEEEleveEleve*>(GetEleve().get());
  if (!Base || !S || !Eleve) {
    ErreurTransfert(AErreur);
    return;
  }
  TStructureEleveSconet L;
  L.Nom = Eleve->GetNom();
  L.Prenom = Eleve->GetPrenom();
  L.DateNaissance = Eleve->GetDateNaiss();
  L.Groupe = GetTypeStructure() == u"G";
  L.CodeStructure = RogneFin(GetCodeStructure());
  constexpr Integer KCodeStructure = 1;
  const Boolean Existe =
      L.Groupe ? ArticleDeChamp<TArticleDbSconetBEEStructGroupe>(*this, KCodeStructure, L.CodeStructure) != nullptr
               : ArticleDeChamp<TArticleDbSconetBEEStructDivision>(*this, KCodeStructure, Rogne(GetCodeStructure())) != nullptr;
  if (!Existe) {
    ErreurTransfert(AErreur);
    return;
  }
  switch (S->TransfererStructureEleve(L)) {
    case TypeResultatStructureSconet::Echec:
      ErreurTransfert(AErreur);
      break;
    case TypeResultatStructureSconet::ChangementClasse:
      if (const Cardinal N = NumeroLie(GetEleve())) Base->RetirerEleveASupprimer(N);
      break;
    case TypeResultatStructureSconet::Reussi:
      break;
  }
}

// --- Guardians.

// A foreign town is split, within the staging address, into its postcode and its postal label
// before the links read it.
void TArticleDbSconetBEERespAdresseVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  // The address's fields: foreign town, postcode, postal label.
  constexpr Integer KCommuneEtrangere = 7, KCodePostal = 8, KLibellePostal = 13;
  const String Commune = Rogne(GetCommuneEtrangere());
  SetChaine(KCommuneEtrangere, Commune);
  if (!Commune.empty()) {
    String CodePostal, LibellePostal;
    DecouperCommuneEtrangere(Commune, CodePostal, LibellePostal);
    SetChaine(KCodePostal, CodePostal);
    SetChaine(KLibellePostal, LibellePostal);
    TRef<IErreur> Ignoree;
    Modifier(Ignoree);
  }
  AvancerProgression(*this);
}

void TArticleDbSconetBEEGeoDepartementVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  AvancerProgression(*this);
}

void TArticleDbSconetBEEGeoCommuneVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  IServicesSconetVLT* S = Services(*this);
  if (S && !GetLibelleLong().empty()) S->ModifierCodeCommune(GetCodeDepartementInsee(), GetLibelleLong(), GetCodeCommuneInsee());
  AvancerProgression(*this);
}

// --- The establishment.

void TArticleDbSconetBEECommunUAJVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  if (IServicesSconetVLT* S = Services(*this)) {
    TEtablissementSconet E;
    E.Nom = GetDenomPrinc();
    E.Adresse = GetLigne1Adresse();
    for (const String& L : {GetLigne2Adresse(), GetLigne3Adresse(), GetLigne4Adresse()})
      if (!L.empty()) E.Adresse += u" " + L;
    E.CodePostal = GetCodePostal();
    if (auto* Commune = dynamic_cast<TArticleDbSconetBEEGeoCommune*>(GetCommuneInsee().get())) {
      E.AvecVille = true;
      E.CodeDepartement = Commune->GetCodeDepartementInsee();
      E.Ville = Commune->GetLibelleLong();
    }
    E.Telephone = GetTelephone();
    E.Fax = GetTelecopie();
    E.EMail = GetMel1();
    S->MettreAJourEtablissement(E);
  }
  AvancerProgression(*this);
}

// --- Geography.

void TArticleDbSconetBEEGeoPaysNationaliteVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  // A country is never created, nor the article linked.
  if (IServicesSconetVLT* S = Services(*this)) S->ModifierCodePays(GetLibelleLong(), GetCodePays());
  AvancerProgression(*this);
}

// --- Nomenclatures.

void TArticleDbSconetBEENomencMEFVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  TMEFSconet M;
  M.Matricule = Rogne(GetCodeMEF());
  M.Code = Rogne(GetFormation());
  M.Code2 = Rogne(GetSpecialite());
  M.Libelle = Rogne(GetLibelleEdition());
  M.LibelleLong = Rogne(GetLibelleLong());
  if (M.LibelleLong.empty()) M.LibelleLong = M.Libelle;
  IServicesSconetVLT* S = Services(*this);
  const Cardinal MEF = S && !M.LibelleLong.empty() ? S->TransfererMEF(M) : 0;
  if (MEF)
    LierArticle(*this, MEF);
  else
    ErreurTransfert(AErreur);
}

void TArticleDbSconetBEENomencMatiereVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  IServicesSconetVLT* S = Services(*this);
  const Cardinal Matiere = S ? S->TransfererMatiere(GetCodeMatiere(), GetCodeGestion(), GetLibelleCourt(), GetLibelleLong()) : 0;
  if (Matiere)
    LierArticle(*this, Matiere);
  else
    ErreurTransfert(AErreur);
}

TypeModaliteSconet ModaliteSconetDeCode(const String& ACode) {
  if (ACode == u"S") return TypeModaliteSconet::Sans;
  if (ACode == u"O") return TypeModaliteSconet::Obligatoire;
  if (ACode == u"F") return TypeModaliteSconet::Facultative;
  if (ACode == u"N") return TypeModaliteSconet::Normale;
  if (ACode == u"X") return TypeModaliteSconet::Extra;
  return TypeModaliteSconet::SansModalite;
}

void TArticleDbSconetBEENomencProgrammeVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  const Cardinal Matiere = NumeroLie(GetMatiere());
  const Cardinal MEF = NumeroLie(GetMEF());
  IServicesSconetVLT* S = Services(*this);
  const Cardinal Lien =
      S && Matiere && MEF ? S->LienMatiereMEF(Matiere, MEF, ModaliteSconetDeCode(GetCodeModaliteElection())) : 0;
  if (Lien)
    LierArticle(*this, Lien);
  else
    ErreurTransfert(AErreur);
}

void TArticleDbSconetBEENomencRegimeVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  TransfererNomenclature(*this, TypeNomenclatureSconet::Regime, GetCodeRegime(), GetLibelleCourt(), GetLibelleLong(), AErreur);
  AvancerProgression(*this);
}

void TArticleDbSconetBEENomencLienParenteVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  TransfererNomenclature(*this, TypeNomenclatureSconet::LienParente, GetCodeParente(), GetLibelleCourt(), GetLibelleLong(),
                         AErreur);
  AvancerProgression(*this);
}

void TArticleDbSconetBEENomencProfessionVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  TransfererNomenclature(*this, TypeNomenclatureSconet::Profession, GetCodeProfession(), GetLibelleCourt(), GetLibelleLong(),
                         AErreur);
  AvancerProgression(*this);
}

void TArticleDbSconetBEENomencSituationEmploiVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  TransfererNomenclature(*this, TypeNomenclatureSconet::Situation, GetCodeSituation(), GetLibelleCourt(), GetLibelleLong(),
                         AErreur);
  AvancerProgression(*this);
}

void TArticleDbSconetBEENomencProvenanceVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  TransfererNomenclature(*this, TypeNomenclatureSconet::Provenance, GetCodeProvenance(), GetLibelleCourt(), GetLibelleLong(),
                         AErreur);
  AvancerProgression(*this);
}

void TArticleDbSconetBEENomencMotifSortieVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  TransfererNomenclature(*this, TypeNomenclatureSconet::MotifSortie, GetCodeMotifSortie(), GetLibelleCourt(),
                         GetLibelleLong(), AErreur);
  AvancerProgression(*this);
}

void TArticleDbSconetBEENomencStatutEleveVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  TransfererNomenclature(*this, TypeNomenclatureSconet::StatutEleve, GetCodeStatut(), GetLibelleCourt(), GetLibelleLong(),
                         AErreur);
  AvancerProgression(*this);
}

void TArticleDbSconetBEENomencPCSSituationVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  const Cardinal Profession = NumeroLie(GetProfession());
  const Cardinal Situation = NumeroLie(GetSituation());
  IServicesSconetVLT* S = Services(*this);
  const Cardinal Lien = S && Profession && Situation ? S->LienProfessionSituation(Profession, Situation) : 0;
  if (Lien)
    LierArticle(*this, Lien);
  else
    ErreurTransfert(AErreur);
}

// --- Structures.

void TArticleDbSconetBEEStructDivisionVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  IServicesSconetVLT* S = Services(*this);
  const String Code = GetCodeStructure();
  const Cardinal Classe = S ? S->ClasseDeNom(Code) : 0;
  if (Classe) {
    LierArticle(*this, Classe);
  } else {
    auto* Table = TableDeLArticle<TTableDbXMLSconetStructureDivisionVLT>(*this);
    if (!S || !Table || !S->AjouterClasseKrT(Table->ProchainIdentKrT(), Code, GetCodeRNE())) ErreurTransfert(AErreur);
  }
  AvancerProgression(*this);
}

void TArticleDbSconetBEEStructMEFAppartenaceVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  AvancerProgression(*this);
  // A group's MEF membership does nothing.
  if (GetEstGroupe() || !GetMEF() || !GetStructure()) return;
  const Cardinal MEF = NumeroLie(GetMEF());
  const Cardinal Classe = NumeroLie(GetStructure());
  IServicesSconetVLT* S = Services(*this);
  if (!S || !MEF || !Classe || !S->LierClasseMEF(Classe, MEF)) ErreurTransfert(AErreur);
}

void TArticleDbSconetBEEStructGroupeVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  IServicesSconetVLT* S = Services(*this);
  const String Code = GetCodeStructure();
  const Cardinal Groupe = S ? S->GroupeDeCode(Code) : 0;
  if (Groupe) {
    // Its GEP name becomes the export's code; the article is not linked.
    S->ModifierNomGroupeGEP(Groupe, Code);
  } else {
    auto* Table = TableDeLArticle<TTableDbXMLSconetStructureGroupeVLT>(*this);
    if (!S || !Table || !S->AjouterGroupeKrT(Table->ProchainIdentKrT(), Code, Code)) ErreurTransfert(AErreur);
  }
  AvancerProgression(*this, 2);
}

// The link of a skipped student does nothing, not even the gauge. Nothing either for a link without
// student, whose student was not transferred, is not in the school base or is deleted at the end,
// or without person. Otherwise the guardian of its person is found or created and written, the
// link records it, and the link goes to the guardians' import, even without guardian.
void TArticleDbSconetBEERespResponsableEleveVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  auto* Base = dynamic_cast<TBaseDbXMLSconetVLT*>(BaseDbXML());
  if (Base && Base->EleveIgnore(GetEleve().get())) return;
  AvancerProgression(*this);
  IServicesSconetVLT* S = Services(*this);
  if (!Base || !S) return;
  const Cardinal Eleve = NumeroLie(GetEleve());
  if (!Eleve || !S->EleveExiste(Eleve) || Base->EleveASupprimer(Eleve)) return;
  auto* Personne = dynamic_cast<TArticleDbSconetBEERespPersonne*>(GetPersonne().get());
  if (!Personne) return;
  TResponsableSconet R;
  R.Eleve = Eleve;
  R.Nom = Personne->GetNom();
  R.Prenom = Personne->GetPrenom();
  R.CiviliteCourte = Personne->GetLCCivilite();
  R.CiviliteLongue = Personne->GetLLCivilite();
  if (auto* Parente = dynamic_cast<TArticleDbSconetBEENomencLienParente*>(GetParente().get()))
    R.CodeParente = Parente->GetCodeParente();
  if (auto* Adresse = dynamic_cast<TArticleDbSconetBEERespAdresse*>(Personne->GetAdresse().get())) {
    CopierAdresse(*Adresse, R);
    R.CodeCommuneInsee = Adresse->GetCodeCommuneInsee();
  }
  R.AdressePrivee = Personne->GetCommunicationAdresse() != u"1";
  R.Email = Personne->GetMel();
  R.TelephoneFixe = Personne->GetTelPersonnel();
  R.TelephonePortable = Personne->GetTelPortable();
  R.AutreTelephone = Personne->GetTelProfessionnel();
  R.SMSAccepte = Personne->GetAccepteSMS() == u"1";
  R.Profession = NumeroLie(Personne->GetProfession());
  const Cardinal Responsable = S->TransfererResponsable(R);
  if (Responsable) LierArticle(*this, Responsable);
  // A rank that is not a decimal number is no legal rank.
  const Cardinal Rang = TConversionBaseDbXML::ConvertirEnEntier(GetRespLegal());
  S->LierResponsable(Eleve, Responsable, NumeroLie(GetParente()), Rang == 0xFFFFFFFFu ? 0 : Rang);
}

}  // namespace qv
