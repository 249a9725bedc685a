// Doubly linked lists walked by POSITION, with archive support, and the fixed-type lists built on them.
// A POSITION stays valid until its own element is removed.
#pragma once

#include "platform/mfc/collection_helpers.h"

template <class TYPE, class ARG_TYPE = const TYPE&> class CList : public CObject
{
    struct Node : __POSITION
    {
        Node* pNext = nullptr;
        Node* pPrev = nullptr;
        TYPE data{};
    };

public:
    CList() = default;
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
    ~CList() override { RemoveAll(); }

    INT_PTR GetCount() const { return mCount; }
    INT_PTR GetSize() const { return mCount; }
    BOOL IsEmpty() const { return mCount == 0; }

    TYPE& GetHead() { return mHead->data; }
    const TYPE& GetHead() const { return mHead->data; }
    TYPE& GetTail() { return mTail->data; }
    const TYPE& GetTail() const { return mTail->data; }

    POSITION GetHeadPosition() const { return mHead; }
    POSITION GetTailPosition() const { return mTail; }
    // Returns the element at rPosition and moves rPosition on (to null after the last).
    TYPE& GetNext(POSITION& rPosition)
    {
        Node* n = static_cast<Node*>(rPosition);
        rPosition = n->pNext;
        return n->data;
    }
    const TYPE& GetNext(POSITION& rPosition) const
    {
        Node* n = static_cast<Node*>(rPosition);
        rPosition = n->pNext;
        return n->data;
    }
    TYPE& GetPrev(POSITION& rPosition)
    {
        Node* n = static_cast<Node*>(rPosition);
        rPosition = n->pPrev;
        return n->data;
    }
    const TYPE& GetPrev(POSITION& rPosition) const
    {
        Node* n = static_cast<Node*>(rPosition);
        rPosition = n->pPrev;
        return n->data;
    }
    TYPE& GetAt(POSITION position) { return static_cast<Node*>(position)->data; }
    const TYPE& GetAt(POSITION position) const { return static_cast<Node*>(position)->data; }
    void SetAt(POSITION pos, ARG_TYPE newElement) { static_cast<Node*>(pos)->data = newElement; }

    POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(mHead, newElement); }
    POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(mTail, newElement); }
    void AddTail(const CList* pNewList)
    {
        for (Node* n = pNewList->mHead; n; n = n->pNext)
        {
            AddTail(n->data);
        }
    }
    void AddHead(const CList* pNewList)
    {
        for (Node* n = pNewList->mTail; n; n = n->pPrev)
        {
            AddHead(n->data);
        }
    }
    TYPE RemoveHead()
    {
        TYPE value = mHead->data;
        RemoveAt(mHead);
        return value;
    }
    TYPE RemoveTail()
    {
        TYPE value = mTail->data;
        RemoveAt(mTail);
        return value;
    }
    // A null position inserts at the head (InsertBefore) or the tail (InsertAfter).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement)
    {
        Node* at = static_cast<Node*>(position);
        Node* n = new Node;
        n->data = newElement;
        if (!at)
        {
            at = mHead;
        }
        if (!at)
        {
            mHead = mTail = n;
        }
        else
        {
            n->pNext = at;
            n->pPrev = at->pPrev;
            (at->pPrev ? at->pPrev->pNext : mHead) = n;
            at->pPrev = n;
        }
        ++mCount;
        return n;
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement)
    {
        Node* at = static_cast<Node*>(position);
        if (!at)
        {
            at = mTail;
        }
        if (!at)
        {
            return InsertBefore(nullptr, newElement);
        }
        Node* n = new Node;
        n->data = newElement;
        n->pPrev = at;
        n->pNext = at->pNext;
        (at->pNext ? at->pNext->pPrev : mTail) = n;
        at->pNext = n;
        ++mCount;
        return n;
    }
    void RemoveAt(POSITION position)
    {
        Node* n = static_cast<Node*>(position);
        (n->pPrev ? n->pPrev->pNext : mHead) = n->pNext;
        (n->pNext ? n->pNext->pPrev : mTail) = n->pPrev;
        delete n;
        --mCount;
    }
    void RemoveAll()
    {
        while (mHead)
        {
            Node* next = mHead->pNext;
            delete mHead;
            mHead = next;
        }
        mTail = nullptr;
        mCount = 0;
    }
    // Searches after startAfter (from the head when null); null when not found.
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const
    {
        Node* n = startAfter ? static_cast<Node*>(startAfter)->pNext : mHead;
        for (; n; n = n->pNext)
        {
            if (n->data == searchValue)
            {
                return n;
            }
        }
        return nullptr;
    }
    POSITION FindIndex(INT_PTR nIndex) const
    {
        if (nIndex < 0 || nIndex >= mCount)
        {
            return nullptr;
        }
        Node* n = mHead;
        while (nIndex-- > 0)
        {
            n = n->pNext;
        }
        return n;
    }

    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
        {
            ar.WriteCount(static_cast<DWORD_PTR>(mCount));
            for (Node* n = mHead; n; n = n->pNext)
            {
                SerializeElements(ar, &n->data, 1);
            }
            return;
        }
        DWORD_PTR count = ar.ReadCount();
        for (DWORD_PTR i = 0; i < count; ++i)
        {
            TYPE value{};
            SerializeElements(ar, &value, 1);
            AddTail(value);
        }
    }

private:
    Node* mHead = nullptr;
    Node* mTail = nullptr;
    INT_PTR mCount = 0;
};

#define AFX_FIXED_LIST(class_name, TYPE, ARG_TYPE, DECLARE)                                                            \
    class class_name : public CList<TYPE, ARG_TYPE>                                                                    \
    {                                                                                                                  \
        DECLARE(class_name)                                                                                            \
    };

AFX_FIXED_LIST(CObList, CObject*, CObject*, DECLARE_SERIAL)
AFX_FIXED_LIST(CStringList, CString, const char*, DECLARE_SERIAL)
AFX_FIXED_LIST(CPtrList, void*, void*, DECLARE_DYNAMIC)

template <class BASE_CLASS, class TYPE> class CTypedPtrList : public BASE_CLASS
{
public:
    TYPE& GetHead() { return reinterpret_cast<TYPE&>(BASE_CLASS::GetHead()); }
    TYPE GetHead() const { return static_cast<TYPE>(BASE_CLASS::GetHead()); }
    TYPE& GetTail() { return reinterpret_cast<TYPE&>(BASE_CLASS::GetTail()); }
    TYPE GetTail() const { return static_cast<TYPE>(BASE_CLASS::GetTail()); }
    TYPE& GetNext(POSITION& rPosition) { return reinterpret_cast<TYPE&>(BASE_CLASS::GetNext(rPosition)); }
    TYPE GetNext(POSITION& rPosition) const { return static_cast<TYPE>(BASE_CLASS::GetNext(rPosition)); }
    TYPE& GetPrev(POSITION& rPosition) { return reinterpret_cast<TYPE&>(BASE_CLASS::GetPrev(rPosition)); }
    TYPE GetPrev(POSITION& rPosition) const { return static_cast<TYPE>(BASE_CLASS::GetPrev(rPosition)); }
    TYPE& GetAt(POSITION position) { return reinterpret_cast<TYPE&>(BASE_CLASS::GetAt(position)); }
    TYPE GetAt(POSITION position) const { return static_cast<TYPE>(BASE_CLASS::GetAt(position)); }
    TYPE RemoveHead() { return static_cast<TYPE>(BASE_CLASS::RemoveHead()); }
    TYPE RemoveTail() { return static_cast<TYPE>(BASE_CLASS::RemoveTail()); }
    POSITION AddHead(TYPE newElement) { return BASE_CLASS::AddHead(newElement); }
    POSITION AddTail(TYPE newElement) { return BASE_CLASS::AddTail(newElement); }
    void SetAt(POSITION pos, TYPE newElement) { BASE_CLASS::SetAt(pos, newElement); }
};
